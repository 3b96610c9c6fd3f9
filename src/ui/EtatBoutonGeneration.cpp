#include "ui/EtatBoutonGeneration.h"

using namespace std::chrono_literals;

EtatBoutonGeneration::EtatBoutonGeneration(QObject *parent) : QObject(parent)
{
}

void EtatBoutonGeneration::setEnCours(bool v)
{
    if (v == m_enCours)
        return;
    const bool fin = m_enCours && !v;
    m_enCours = v;
    if (fin && m_etatFige == EtatGeneration::Aucun && estReussi()) {
        m_fait = true;
        Q_EMIT change();
        Q_EMIT succes();
        // Each success schedules its own end, never cancelled: a second success
        // within 2.2 s is cleared early by the first one's end.
        m_planificateur->planifier(2200ms, this, [this] {
            m_fait = false;
            Q_EMIT change();
            Q_EMIT finSucces();
        });
        return;
    }
    Q_EMIT change();
}

void EtatBoutonGeneration::setEtatFige(int e)
{
    if (e == m_etatFige)
        return;
    m_etatFige = e;
    Q_EMIT change();
}

void EtatBoutonGeneration::setReussi(const QJSValue &r)
{
    m_reussi = r;
    Q_EMIT change();
}

bool EtatBoutonGeneration::estReussi() const
{
    if (m_reussiCpp)
        return m_reussiCpp();
    if (m_reussi.isCallable())
        return m_reussi.call().toBool();
    if (m_reussi.isBool())
        return m_reussi.toBool();
    return true;
}

int EtatBoutonGeneration::etatAffiche() const
{
    if (m_etatFige != EtatGeneration::Aucun)
        return m_etatFige;
    if (m_enCours)
        return EtatGeneration::EnCours;
    return m_fait ? EtatGeneration::Fait : EtatGeneration::Repos;
}

bool EtatBoutonGeneration::cliquer()
{
    if (etatAffiche() != EtatGeneration::Repos)
        return false;
    Q_EMIT declenche();
    return true;
}

int EtatBoutonGeneration::apparition(bool jouerALApparition) const
{
    if (m_etatFige != EtatGeneration::Fait)
        return 0;
    return jouerALApparition && !m_reduire ? 1 : 2;
}
