#include "model/followups/ClientEmail.h"

const QList<ClientEmail> &tousClientsEmail()
{
    static const QList<ClientEmail> tous{ClientEmail::gmail, ClientEmail::outlookWeb,
                                         ClientEmail::outlookApp, ClientEmail::mail,
                                         ClientEmail::defaut};
    return tous;
}

QString texteBrut(ClientEmail client)
{
    switch (client) {
    case ClientEmail::gmail:
        return QStringLiteral("gmail");
    case ClientEmail::outlookWeb:
        return QStringLiteral("outlook_web");
    case ClientEmail::outlookApp:
        return QStringLiteral("outlook_app");
    case ClientEmail::mail:
        return QStringLiteral("mail");
    case ClientEmail::defaut:
        return QStringLiteral("defaut");
    }
    return QString();
}

std::optional<ClientEmail> clientEmailDepuisTexte(const QString &texte)
{
    for (ClientEmail client : tousClientsEmail()) {
        if (texteBrut(client) == texte)
            return client;
    }
    return std::nullopt;
}
