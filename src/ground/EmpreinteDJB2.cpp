#include "ground/EmpreinteDJB2.h"

#include <QByteArray>

#include <cstdint>

QString empreinteDJB2(const QString &texte)
{
    std::uint64_t h = 5381;
    const QByteArray octets = texte.toUtf8();
    for (const char c : octets)
        h = h * 33 + static_cast<unsigned char>(c); // wraps modulo 2^64 by definition
    h %= 2176782336ULL; // 36^6

    static constexpr char chiffres[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    char tampon[8];
    int n = 0;
    do {
        tampon[n++] = chiffres[h % 36];
        h /= 36;
    } while (h != 0);
    QString resultat;
    resultat.reserve(n);
    while (n > 0)
        resultat.append(QLatin1Char(tampon[--n]));
    return resultat;
}
