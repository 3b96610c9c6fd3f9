#include "audio/MoteurTranscription.h"

#include <QCoreApplication>

namespace TexteTranscription {
QString sansCle()
{
    return QCoreApplication::translate("Transcription", "Aucune clé de transcription n'est configurée. Ajoutez la vôtre dans Réglages.");
}
QString neRepondPas()
{
    return QCoreApplication::translate("Transcription", "La transcription ne répond pas. Vérifiez votre connexion internet.");
}
QString sansReseau()
{
    return QCoreApplication::translate("Transcription", "Connexion impossible. Vérifiez votre accès à internet.");
}
QString cleRefusee()
{
    return QCoreApplication::translate("Transcription", "La transcription refuse votre clé. Vérifiez-la dans Réglages.");
}
QString neDemarrePas()
{
    return QCoreApplication::translate("Transcription", "La transcription ne démarre pas. Réessayez dans un instant.");
}
} // namespace TexteTranscription

QString ErreurTranscription::texte() const
{
    switch (genre) {
    case Genre::Indisponible: return TexteTranscription::sansCle();
    case Genre::Annulation: return QCoreApplication::translate("Transcription", "Transcription annulée.");
    case Genre::Message: break;
    }
    return message;
}
