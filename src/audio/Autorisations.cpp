#include "audio/Autorisations.h"

#include "audio/ErreurCaptureAudio.h"

#include <QCoreApplication>

namespace {
// One translation context for every label of this file.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(Autorisations)
};
} // namespace

std::optional<AutorisationsPreVol> AutorisationsPreVol::construire(const QString &source, AutorisationMicro micro,
                                                                   EtatEcran ecran, bool filmer,
                                                                   const QString &derniereErreur)
{
    if (source == QLatin1String("demo"))
        return std::nullopt;
    AutorisationsPreVol a;
    if (micro == AutorisationMicro::NonDeterminee) {
        a.lignes.append({QStringLiteral("mic"), Textes::tr("Micro"), Textes::tr("À autoriser pour transcrire votre voix. macOS vous le demande en un clic.")});
        a.boutons.append({Textes::tr("Autoriser le micro"), {GenreAction::DemanderMicro, {}}});
    } else if (micro != AutorisationMicro::Autorisee) {
        a.lignes.append({QStringLiteral("mic.slash"), Textes::tr("Micro"), Textes::tr("Refusé. Autorisez Korvalis dans Confidentialité et sécurité, Micro.")});
        a.boutons.append({Textes::tr("Ouvrir les réglages du micro"), {GenreAction::Ouvrir, QStringLiteral("Privacy_Microphone")}});
    }
    if (source != QLatin1String("telephone")) {
        if (ecran == EtatEcran::ARelancer) {
            a.lignes.append({QStringLiteral("arrow.clockwise"), Textes::tr("Son du Mac"), Textes::tr("Accès accordé. Relancez Korvalis pour que macOS le prenne en compte.")});
            a.boutons.append({Textes::tr("Relancer Korvalis"), {GenreAction::Relancer, {}}});
        } else if (ecran == EtatEcran::Manquant) {
            a.lignes.append({QStringLiteral("rectangle.dashed.badge.record"),
                             filmer ? Textes::tr("Son du Mac et vidéo") : Textes::tr("Son du Mac"),
                             filmer ? Textes::tr("Pour entendre le prospect et filmer l'écran, autorisez Korvalis dans Confidentialité et sécurité, Enregistrement de l'écran et de l'audio du système.")
                                    : Textes::tr("Pour entendre le prospect, autorisez Korvalis dans Confidentialité et sécurité, Enregistrement de l'écran et de l'audio du système.")});
            a.boutons.append({Textes::tr("Ouvrir les réglages de l'écran"), {GenreAction::Ouvrir, QStringLiteral("Privacy_ScreenCapture")}});
            a.relancer = true;
        }
    }
    if (a.boutons.size() == 1 && a.boutons[0].action.genre == GenreAction::Ouvrir)
        a.boutons[0].libelle = Textes::tr("Ouvrir Réglages Système");
    using Cas = ErreurCaptureAudio::Cas;
    const QStringList permissions{ErreurCaptureAudio{Cas::EcranRefuse}.message(), ErreurCaptureAudio{Cas::AucunEcran}.message(),
                                  ErreurCaptureAudio{Cas::SonMacIndisponible}.message(), ErreurCaptureAudio{Cas::MicroRefuse}.message()};
    if (!derniereErreur.isEmpty() && permissions.contains(derniereErreur)) {
        a.bloquant = derniereErreur;
        return a;
    }
    if (a.lignes.isEmpty())
        return std::nullopt;
    return a;
}

QList<AutorisationsPreVol::Puce> AutorisationsPreVol::resumerEtats(const QString &source, AutorisationMicro micro,
                                                                    EtatEcran ecran)
{
    if (source == QLatin1String("demo"))
        return {};
    QList<Puce> puces;
    switch (micro) {
    case AutorisationMicro::Refusee:
    case AutorisationMicro::Restreinte:
        puces.append({Textes::tr("Micro refusé"), TonAutorisation::Rouge, QStringLiteral("mic.slash")});
        break;
    case AutorisationMicro::Autorisee:
        puces.append({Textes::tr("Micro autorisé"), TonAutorisation::Vert, QStringLiteral("checkmark")});
        break;
    case AutorisationMicro::NonDeterminee:
        puces.append({Textes::tr("Micro à autoriser"), TonAutorisation::Ambre, QStringLiteral("mic")});
        break;
    }
    switch (ecran) {
    case EtatEcran::Autorise:
        puces.append({Textes::tr("Son du Mac autorisé"), TonAutorisation::Vert, QStringLiteral("checkmark")});
        break;
    case EtatEcran::ARelancer:
        puces.append({Textes::tr("Son du Mac : relancez l'app"), TonAutorisation::Ambre, QStringLiteral("arrow.clockwise")});
        break;
    case EtatEcran::Manquant:
        puces.append({Textes::tr("Son du Mac à autoriser"), TonAutorisation::Ambre, QStringLiteral("speaker.wave.2")});
        break;
    }
    return puces;
}

void LectureAutorisations::rafraichir()
{
    // No capture permission on Linux; a missing device is the capture's own
    // error, not a permission to ask for.
    m_micro = AutorisationMicro::Autorisee;
    m_ecran = EtatEcran::Autorise;
    m_lu = true;
    Q_EMIT changement();
}

bool LectureAutorisations::estPretPour(const QString &source) const
{
    if (source == QLatin1String("demo"))
        return true;
    if (m_micro != AutorisationMicro::Autorisee)
        return false;
    if (source == QLatin1String("telephone"))
        return true;
    return m_ecran == EtatEcran::Autorise;
}
