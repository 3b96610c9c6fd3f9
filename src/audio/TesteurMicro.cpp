#include "audio/TesteurMicro.h"

#include "audio/SourcePulse.h"

#include <QCoreApplication>
#include <QTimer>

#include <cmath>

void MesureMicro::enregistrer(const float *echantillons, qint64 n)
{
    if (n <= 0)
        return;
    float somme = 0;
    for (qint64 i = 0; i < n; ++i)
        somme += echantillons[i] * echantillons[i];
    const float rms = std::sqrt(somme / float(n));
    QMutexLocker l(&m_verrou);
    m_maximum = std::max(m_maximum, rms);
    m_recu = true;
}

std::pair<float, bool> MesureMicro::relever()
{
    QMutexLocker l(&m_verrou);
    const std::pair<float, bool> r{m_recu ? m_maximum : 0.0f, m_recu};
    m_maximum = 0;
    m_recu = false;
    return r;
}

SourceMicroPulse::~SourceMicroPulse()
{
    arreter();
}

std::variant<QString, ErreurTestMicro> SourceMicroPulse::demarrer(MesureMicro &mesure)
{
    m_source = std::make_unique<SourcePulse>(SourcePulse::Role::Micro, m_serveur);
    auto erreur = m_source->ouvrir([&mesure](const FormatAudio &f, const float *d, qint64 n) {
        // Channel 0 only, as the level is the microphone's.
        if (f.canaux == 1) {
            mesure.enregistrer(d, n);
            return;
        }
        std::vector<float> c0(static_cast<size_t>(n));
        for (qint64 i = 0; i < n; ++i)
            c0[size_t(i)] = d[i * f.canaux];
        mesure.enregistrer(c0.data(), n);
    }, {});
    if (erreur) {
        m_source.reset();
        return erreur->cas == ErreurCaptureAudio::Cas::AucunMicro ? ErreurTestMicro::AucunMicro : ErreurTestMicro::Autre;
    }
    return m_source->nom();
}

void SourceMicroPulse::arreter()
{
    if (m_source)
        m_source->fermer();
    m_source.reset();
}

TesteurMicro::TesteurMicro(std::unique_ptr<SourceTestMicro> source, bool automatique, QObject *parent)
    : QObject(parent), m_source(std::move(source)), m_automatique(automatique)
{
}

TesteurMicro::~TesteurMicro()
{
    if (m_ouvert)
        m_source->arreter();
}

void TesteurMicro::demarrer()
{
    if (m_ouvert || m_etat == Etat::Demande)
        return;
    ++m_jeton;
    // No permission to ask on Linux: the input opens at once.
    const auto r = m_source->demarrer(m_mesure);
    if (const auto *e = std::get_if<ErreurTestMicro>(&r)) {
        m_etat = *e == ErreurTestMicro::AucunMicro ? Etat::AucunMicro
            : *e == ErreurTestMicro::Occupe        ? Etat::Occupe
                                                   : Etat::Erreur;
        Q_EMIT changement();
        return;
    }
    m_nomMicro = std::get<QString>(r);
    m_ouvert = true;
    m_duree = m_voix = m_sansTampon = 0;
    m_niveau = 0;
    m_mesure.relever();
    m_etat = Etat::Ecoute;
    if (m_automatique) {
        m_minuteur = new QTimer(this);
        connect(m_minuteur, &QTimer::timeout, this, [this] { avancer(0.05); });
        m_minuteur->start(50);
    }
    Q_EMIT changement();
}

void TesteurMicro::avancer(double dt)
{
    if (!m_ouvert)
        return;
    m_duree += dt;
    const auto [m, recu] = m_mesure.relever();
    if (recu) {
        m_sansTampon = 0;
        float v = std::isfinite(m) && m > 0 ? std::min(std::sqrt(m) * 1.6f, 1.0f) : 0.0f;
        if (v < m_niveau)
            v = 0.2f * v + 0.8f * m_niveau;
        m_niveau = v;
        if (m >= 0.008f)
            m_voix += dt;
        if (m_voix >= 0.4)
            m_etat = Etat::Entendu;
        else if (m_etat == Etat::Muet)
            m_etat = Etat::Ecoute;
        else if (m_etat == Etat::Ecoute && m_duree >= 7)
            m_etat = Etat::Silence;
    } else {
        m_sansTampon += dt;
        m_niveau *= 0.8f;
        if (m_sansTampon >= 2 && m_etat != Etat::Entendu)
            m_etat = Etat::Muet;
    }
    Q_EMIT changement();
    if (m_duree >= 60)
        arreter(false);
}

void TesteurMicro::arreter(bool parUtilisateur)
{
    ++m_jeton;
    delete m_minuteur;
    m_minuteur = nullptr;
    const bool etaitOuvert = m_ouvert;
    if (etaitOuvert)
        m_source->arreter();
    m_ouvert = false;
    m_niveau = 0;
    if (m_etat == Etat::Demande)
        m_etat = Etat::Inactif;
    if (etaitOuvert && m_etat != Etat::Entendu) {
        if (parUtilisateur || m_etat == Etat::Ecoute)
            m_etat = Etat::Arrete;
    }
    Q_EMIT changement();
}

QString TesteurMicro::texte() const
{
    auto tr = [](const char *t) { return QCoreApplication::translate("TesteurMicro", t); };
    const bool nom = !m_nomMicro.isEmpty();
    switch (m_etat) {
    case Etat::Inactif: return {};
    case Etat::Demande: return tr("Autorisez l'accès au micro dans la fenêtre de macOS.");
    case Etat::Ecoute:
        return nom ? tr("Parlez normalement : la barre doit bouger. Micro : %1.").arg(m_nomMicro)
                   : tr("Parlez normalement : la barre doit bouger.");
    case Etat::Entendu:
        return nom ? tr("Votre micro fonctionne. (%1)").arg(m_nomMicro) : tr("Votre micro fonctionne.");
    case Etat::Silence:
        return nom ? tr("Nous n'entendons presque rien. Parlez plus près du Mac, ou choisissez un autre micro dans Réglages Système, Son, Entrée. (%1)").arg(m_nomMicro)
                   : tr("Nous n'entendons presque rien. Parlez plus près du Mac, ou choisissez un autre micro dans Réglages Système, Son, Entrée.");
    case Etat::Muet:
        return nom ? tr("Ce micro ne renvoie aucun son. (%1) Choisissez-en un autre dans Réglages Système, Son, Entrée, puis refaites le test.").arg(m_nomMicro)
                   : tr("Ce micro ne renvoie aucun son. Choisissez-en un autre dans Réglages Système, Son, Entrée, puis refaites le test.");
    case Etat::Refuse: return tr("Accès au micro refusé. Autorisez Korvalis dans Réglages Système, Confidentialité et sécurité, Micro, puis refaites le test.");
    case Etat::AucunMicro: return tr("Aucun micro détecté. Branchez-en un, puis refaites le test.");
    case Etat::Occupe: return tr("Le micro est pris par une autre app. Fermez-la ou quittez son appel, puis refaites le test.");
    case Etat::Erreur: return tr("Impossible d'ouvrir le micro. Refaites le test, ou choisissez un autre micro dans Réglages Système, Son, Entrée.");
    case Etat::Arrete: return tr("Test arrêté.");
    }
    return {};
}

TesteurMicro::Ton TesteurMicro::ton() const
{
    switch (m_etat) {
    case Etat::Demande: return Ton::EnCours;
    case Etat::Entendu: return Ton::Ok;
    case Etat::Silence: return Ton::Info;
    case Etat::Muet:
    case Etat::Refuse:
    case Etat::AucunMicro:
    case Etat::Occupe:
    case Etat::Erreur: return Ton::Erreur;
    default: return Ton::Neutre;
    }
}
