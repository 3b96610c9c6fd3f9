#include "app/RaccourcisAppel.h"

RaccourcisAppel::RaccourcisAppel(RaccourcisGlobaux &raccourcis, LiensServices &liens, Actions actions,
                                 QObject *parent)
    : QObject(parent)
    , m_raccourcis(raccourcis)
    , m_liens(liens)
    , m_actions(std::move(actions))
{
    connect(&m_raccourcis, &RaccourcisGlobaux::raccourciPresse, this, &RaccourcisAppel::executer);
}

void RaccourcisAppel::enregistrer()
{
    if (m_actifs)
        return;
    QList<RaccourciGlobal> liste = RaccourcisGlobaux::raccourcisAppel();
    if (m_actions.prospectionActive && m_actions.prospectionActive())
        liste.append(RaccourcisGlobaux::raccourciProspection());
    // A combination another application holds is left out.
    m_raccourcis.enregistrer(liste);
    m_actifs = true;
}

void RaccourcisAppel::retirer()
{
    m_raccourcis.retirerTout();
    m_actifs = false;
}

void RaccourcisAppel::executer(quint32 action)
{
    // A press that arrives after the shortcuts were released is dropped.
    if (!m_actifs)
        return;
    static const char *const taches[] = {"objection", "questions", "recap"};
    switch (action) {
    case 1:
    case 2:
    case 3:
        if (appelEnCoursOuPause(m_liens.etatAppel()) && m_actions.lancerAide)
            m_actions.lancerAide(QString::fromLatin1(taches[action - 1]), QString());
        break;
    case 4:
        if (m_actions.basculerSouffleur)
            m_actions.basculerSouffleur();
        break;
    case 5:
        if (m_actions.marquerMoment)
            m_actions.marquerMoment();
        break;
    case 6:
        if (m_actions.prospectionActive && m_actions.prospectionActive() && m_actions.passerAuSuivant)
            m_actions.passerAuSuivant();
        break;
    default:
        break;
    }
}
