#include "audio/ErreurCaptureAudio.h"

#include <QCoreApplication>

QString ErreurCaptureAudio::message() const
{
    switch (cas) {
    case Cas::Indisponible:
        return QCoreApplication::translate("CaptureAudio", "La capture audio n'est pas disponible sur ce Mac.");
    case Cas::MicroRefuse:
        return QCoreApplication::translate("CaptureAudio", "L'accès au micro est refusé. Autorisez Korvalis dans Réglages Système, Confidentialité et sécurité, Micro, puis relancez l'appel.");
    case Cas::AucunMicro:
        return QCoreApplication::translate("CaptureAudio", "Aucun micro détecté. Branchez un micro et réessayez.");
    case Cas::MicroIndisponible:
        return QCoreApplication::translate("CaptureAudio", "Impossible d'ouvrir le micro. Vérifiez vos réglages audio, ou fermez l'application qui l'utilise.");
    case Cas::EcranRefuse:
        return QCoreApplication::translate("CaptureAudio", "Le son du Mac n'est pas autorisé. Autorisez Korvalis dans Réglages Système, Confidentialité et sécurité, Enregistrement de l'écran et de l'audio du système, puis relancez l'app.");
    case Cas::AucunEcran:
        return QCoreApplication::translate("CaptureAudio", "Aucun écran n'est disponible pour capter le son du Mac. Branchez ou allumez un écran, puis réessayez.");
    case Cas::SonMacIndisponible:
        return QCoreApplication::translate("CaptureAudio", "Le son du Mac n'a pas pu être capté. Réessayez dans un instant, ou relancez l'app.");
    }
    return {};
}
