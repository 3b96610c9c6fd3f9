#include "ai/LectureFlux.h"

LectureFlux::LectureFlux(Horloge &horloge, const DelaisFlux &delais,
                         std::function<void(const QString &)> surTexte,
                         std::function<void(const FinLecture &)> surFin, QObject *parent)
    : QObject(parent), m_horloge(horloge), m_delais(delais), m_surTexte(std::move(surTexte)),
      m_surFin(std::move(surFin))
{
}

LectureFlux::~LectureFlux()
{
    if (m_veille)
        m_horloge.annuler(m_veille);
}

void LectureFlux::demarrer()
{
    m_debut = m_derniereLigne = m_dernierProgres = m_horloge.maintenantMs();
    m_veille = m_horloge.programmer(m_delais.tickMs(), this, [this] { surveiller(); });
}

void LectureFlux::recevoirOctets(QByteArrayView morceau)
{
    if (m_finie)
        return;
    m_lignes.ajouter(morceau, [this](QByteArrayView l) { return lireLigne(l); });
}

void LectureFlux::recevoirLigne(QByteArrayView ligne)
{
    if (!m_finie)
        lireLigne(ligne);
}

bool LectureFlux::lireLigne(QByteArrayView ligne)
{
    const qint64 maintenant = m_horloge.maintenantMs();
    m_derniereLigne = maintenant;
    if (std::optional<QString> fragment = m_flux.lireLigne(ligne)) {
        if (!m_premierTexte)
            m_premierTexte = maintenant;
        if (m_surTexte)
            m_surTexte(*fragment);
        if (m_finie) // the fragment's handler cancelled the read
            return false;
    }
    if (m_flux.evenements != m_evenementsVus) {
        m_dernierProgres = maintenant;
        m_evenementsVus = m_flux.evenements;
    }
    if (m_flux.erreur || m_flux.termine) {
        finir({FinLecture::Genre::Flux, m_flux});
        return false;
    }
    return true;
}

void LectureFlux::terminer()
{
    if (m_finie)
        return;
    m_lignes.finir([this](QByteArrayView l) { return lireLigne(l); });
    if (!m_finie)
        finir({FinLecture::Genre::Flux, m_flux});
}

void LectureFlux::echouer(QNetworkReply::NetworkError code, const QString &message)
{
    if (m_finie)
        return;
    FinLecture fin{FinLecture::Genre::Echec, m_flux};
    fin.codeReseau = code;
    fin.messageReseau = message;
    finir(std::move(fin));
}

void LectureFlux::annuler()
{
    m_finie = true;
    if (m_veille)
        m_horloge.annuler(std::exchange(m_veille, 0));
}

void LectureFlux::surveiller()
{
    m_veille = 0;
    if (m_finie)
        return;
    const qint64 maintenant = m_horloge.maintenantMs();
    const auto passe = [](qint64 duree, double limite) { return double(duree) >= limite * 1000.0; };
    std::optional<DelaiFlux> depasse;
    if (m_delais.premierTexte && !m_premierTexte && passe(maintenant - m_debut, *m_delais.premierTexte))
        depasse = DelaiFlux::PremierTexte;
    else if (passe(maintenant - m_derniereLigne, m_delais.sansOctet))
        depasse = DelaiFlux::SansOctet;
    else if (passe(maintenant - m_dernierProgres, m_delais.sansProgres))
        depasse = DelaiFlux::SansProgres;
    else if (passe(maintenant - m_debut, m_delais.total))
        depasse = DelaiFlux::Total;
    if (!depasse) {
        m_veille = m_horloge.programmer(m_delais.tickMs(), this, [this] { surveiller(); });
        return;
    }
    FinLecture fin{FinLecture::Genre::Delai, m_flux};
    fin.delai = *depasse;
    finir(std::move(fin));
}

void LectureFlux::finir(FinLecture fin)
{
    if (m_finie)
        return;
    m_finie = true;
    if (m_veille)
        m_horloge.annuler(std::exchange(m_veille, 0));
    if (m_surFin)
        m_surFin(fin);
}
