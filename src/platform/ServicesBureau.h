#pragma once

// The desktop services the views use: the clipboard and opening a link in the
// user's browser, mail program or file manager.

#include "platform/ErreurPlateforme.h"

#include <QObject>
#include <QUrl>

#include <optional>

class ServicesBureau : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void copierTexte(const QString &texte) = 0;
    virtual QString texteCopie() const = 0;
    /// Opens the link with the desktop's program for its scheme; a link
    /// without scheme, or one nothing opens, is an error.
    virtual std::optional<ErreurPlateforme> ouvrirUrl(const QUrl &url) = 0;
};
