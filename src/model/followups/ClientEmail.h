#pragma once

// The mail clients a prepared e-mail can be opened in. The settings store the
// raw value ("gmail", "outlook_web", "outlook_app", "mail", "defaut"), which
// is also the client's identifier; an empty stored text means never chosen.

#include <QList>
#include <QString>

#include <optional>

enum class ClientEmail { gmail, outlookWeb, outlookApp, mail, defaut };

/// Every client, in the order the settings list them.
const QList<ClientEmail> &tousClientsEmail();

QString texteBrut(ClientEmail client);

/// The client whose raw value is exactly `texte` (case-sensitive); nothing otherwise.
std::optional<ClientEmail> clientEmailDepuisTexte(const QString &texte);
