#include "platform/ServicesBureauQt.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

void ServicesBureauQt::copierTexte(const QString &texte)
{
    QGuiApplication::clipboard()->setText(texte);
}

QString ServicesBureauQt::texteCopie() const
{
    return QGuiApplication::clipboard()->text();
}

std::optional<ErreurPlateforme> ServicesBureauQt::ouvrirUrl(const QUrl &url)
{
    if (!url.isValid() || url.scheme().isEmpty())
        return ErreurPlateforme{tr("Le lien « %1 » n'est pas une adresse complète.").arg(url.toString())};
    if (!QDesktopServices::openUrl(url))
        return ErreurPlateforme{tr("Aucun programme n'a pu ouvrir le lien « %1 ».").arg(url.toDisplayString())};
    return std::nullopt;
}
