#include "cloud/JournalCloud.h"

#include <QRegularExpression>

Q_LOGGING_CATEGORY(lcCloud, "io.korvalis.cloud", QtWarningMsg)

QString caviarder(const QString &texte)
{
    static const QString masque = QStringLiteral("[masqué]");
    static const QList<QPair<QRegularExpression, QString>> regles = {
        // Links of the application's own scheme carry codes and tokens.
        {QRegularExpression(QStringLiteral("korvalis2://\\S*")), QStringLiteral("korvalis2://") + masque},
        {QRegularExpression(QStringLiteral("otpauth://\\S*")), QStringLiteral("otpauth://") + masque},
        {QRegularExpression(QStringLiteral("(?i)\\b(bearer)\\s+\\S+")), QStringLiteral("\\1 ") + masque},
        // Three base64url segments: a signed token.
        {QRegularExpression(QStringLiteral("[A-Za-z0-9_-]{8,}\\.[A-Za-z0-9_-]{8,}\\.[A-Za-z0-9_-]{8,}")), masque},
        // name=value and "name": "value" pairs of secret fields.
        {QRegularExpression(QStringLiteral(
             "(?i)\\b(access_token|refresh_token|password|code_verifier|auth_code|code|secret|token|"
             "apikey|authorization|challenge_id|code_challenge)(\"?\\s*[=:]\\s*\"?)[^&\"\\s,}]+")),
         QStringLiteral("\\1\\2") + masque},
    };
    QString t = texte;
    for (const auto &[motif, remplacement] : regles)
        t.replace(motif, remplacement);
    return t;
}
