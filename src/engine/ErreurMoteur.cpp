#include "engine/ErreurMoteur.h"

#include <QCoreApplication>

namespace {

// The French wordings double as keys of the translation table.
constexpr const char *prefixeChargement = "Le moteur n'a pas pu démarrer. %1";
constexpr const char *prefixeDecodage = "Réponse du moteur illisible. %1";

} // namespace

ErreurMoteur::ErreurMoteur(Genre genre, const QString &detail)
    : m_genre(genre), m_detail(detail)
{
    m_what = texte().toUtf8();
}

QString ErreurMoteur::texte() const
{
    switch (m_genre) {
    case Genre::Chargement:
        return QString::fromUtf8(prefixeChargement).arg(m_detail);
    case Genre::Decodage:
        return QString::fromUtf8(prefixeDecodage).arg(m_detail);
    case Genre::Js:
        break;
    }
    return m_detail;
}

QString ErreurMoteur::description() const
{
    const QByteArray cle = m_detail.toUtf8();
    // The loading messages are our own sentences: they have entries too.
    const QString detail = QCoreApplication::translate("ErreurMoteur", cle.constData());
    switch (m_genre) {
    case Genre::Chargement:
        return QCoreApplication::translate("ErreurMoteur", prefixeChargement).arg(detail);
    case Genre::Decodage:
        return QCoreApplication::translate("ErreurMoteur", prefixeDecodage).arg(m_detail);
    case Genre::Js:
        break;
    }
    return detail;
}
