#pragma once

// Cuts a byte stream that arrives in chunks of any size into lines. A line
// ends at LF, CR or CRLF (the endings of server-sent events), even when the
// CR and the LF come in different chunks. Lines are handed over as UTF-8
// bytes only once whole, so a character split across chunks is never cut.

#include <QByteArray>
#include <QByteArrayView>

#include <cstring>

class LecteurLignes
{
public:
    /// Feeds one chunk; `surLigne(QByteArrayView)` receives each whole line
    /// without its ending and returns false to stop reading (the rest of the
    /// chunk is dropped). Returns false when it was stopped.
    template<typename F>
    bool ajouter(QByteArrayView morceau, F &&surLigne)
    {
        const char *p = morceau.data();
        const char *fin = p + morceau.size();
        if (m_apresCR && p < fin) {
            m_apresCR = false;
            if (*p == '\n')
                ++p;
        }
        while (p < fin) {
            const char *q = p;
            while (q < fin && *q != '\n' && *q != '\r')
                ++q;
            if (q == fin) {
                m_reste.append(p, fin - p);
                break;
            }
            bool continuer;
            if (m_reste.isEmpty()) {
                continuer = surLigne(QByteArrayView(p, q - p));
            } else {
                m_reste.append(p, q - p);
                continuer = surLigne(QByteArrayView(m_reste));
                m_reste.clear();
            }
            if (*q == '\r') {
                if (q + 1 < fin) {
                    if (q[1] == '\n')
                        ++q;
                } else {
                    m_apresCR = true;
                }
            }
            p = q + 1;
            if (!continuer)
                return false;
        }
        return true;
    }

    /// The stream ended: a last line without an ending is still a line.
    template<typename F>
    bool finir(F &&surLigne)
    {
        m_apresCR = false;
        if (m_reste.isEmpty())
            return true;
        const QByteArray derniere = std::exchange(m_reste, QByteArray());
        return surLigne(QByteArrayView(derniere));
    }

private:
    QByteArray m_reste;
    bool m_apresCR = false;
};
