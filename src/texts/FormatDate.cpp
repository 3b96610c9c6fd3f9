#include "texts/FormatDate.h"

#include "texts/LangueInterface.h"

#include <QTimeZone>

#include <unicode/udat.h>
#include <unicode/udatpg.h>

#include <map>
#include <memory>
#include <mutex>

namespace {

enum class Forme { jourMois, jourMoisAn, dateLongue, jourSemaine, heure };

struct FermeFormat
{
    void operator()(UDateFormat *f) const { udat_close(f); }
};
using Format = std::unique_ptr<UDateFormat, FermeFormat>;

/// The shared formatters of one language and locale, built on first use.
class Formateurs
{
public:
    Formateurs(const QByteArray &locale, bool anglais, const QByteArray &zone)
        : m_locale(locale), m_anglais(anglais), m_zone(zone)
    {
    }

    QString formater(Forme forme, const QDateTime &date)
    {
        Format &f = m_formats[forme];
        if (!f)
            f = creer(forme);
        if (!f)
            return {};
        UChar tampon[256];
        UErrorCode erreur = U_ZERO_ERROR;
        const int32_t n = udat_format(f.get(), UDate(date.toMSecsSinceEpoch()), tampon, 256,
                                      nullptr, &erreur);
        if (U_FAILURE(erreur))
            return {};
        return QString(reinterpret_cast<const QChar *>(tampon), n);
    }

private:
    Format creer(Forme forme) const
    {
        UErrorCode erreur = U_ZERO_ERROR;
        QString motif;
        if (forme == Forme::heure && !m_anglais) {
            // A French interface always writes 24-hour times, whatever the system says.
            motif = QStringLiteral("HH:mm");
        } else {
            const char *modele = "";
            switch (forme) {
            case Forme::jourMois: modele = "dMMM"; break;
            case Forme::jourMoisAn: modele = "dMMMy"; break;
            case Forme::dateLongue: modele = "EEEEdMMMMy"; break;
            case Forme::jourSemaine: modele = "EEEEdMMMM"; break;
            case Forme::heure: modele = "jmm"; break;
            }
            UDateTimePatternGenerator *g = udatpg_open(m_locale.constData(), &erreur);
            if (U_FAILURE(erreur))
                return nullptr;
            const QString squelette = QString::fromLatin1(modele);
            UChar tampon[128];
            const int32_t n = udatpg_getBestPattern(
                g, reinterpret_cast<const UChar *>(squelette.utf16()), int32_t(squelette.size()),
                tampon, 128, &erreur);
            udatpg_close(g);
            if (U_FAILURE(erreur))
                return nullptr;
            motif = QString(reinterpret_cast<const QChar *>(tampon), n);
        }
        const QString zone = QString::fromLatin1(m_zone);
        UDateFormat *f = udat_open(UDAT_PATTERN, UDAT_PATTERN, m_locale.constData(),
                                   reinterpret_cast<const UChar *>(zone.utf16()),
                                   int32_t(zone.size()),
                                   reinterpret_cast<const UChar *>(motif.utf16()),
                                   int32_t(motif.size()), &erreur);
        if (U_FAILURE(erreur))
            return nullptr;
        return Format(f);
    }

    QByteArray m_locale;
    bool m_anglais;
    QByteArray m_zone;
    std::map<Forme, Format> m_formats;
};

QString formater(Forme forme, const QDateTime &date)
{
    static std::mutex verrou;
    static std::unique_ptr<Formateurs> formateurs;
    static QByteArray cle;
    const LangueInterface &langue = LangueInterface::actuelle();
    const QByteArray locale = langue.locale().name().toLatin1();
    const QByteArray zone = QTimeZone::systemTimeZoneId();
    const QByteArray cleActuelle = locale + '|' + langue.courante.toLatin1() + '|' + zone;
    std::lock_guard garde(verrou);
    if (!formateurs || cle != cleActuelle) {
        formateurs = std::make_unique<Formateurs>(locale, langue.anglais(), zone);
        cle = cleActuelle;
    }
    return formateurs->formater(forme, date);
}

QString dateCourte(const QDateTime &date, const QDateTime &maintenant)
{
    const bool memeAnnee = date.toLocalTime().date().year() == maintenant.toLocalTime().date().year();
    return formater(memeAnnee ? Forme::jourMois : Forme::jourMoisAn, date);
}

} // namespace

QString formaterDate(const QDateTime &date, StyleDate style, bool heure, const QDateTime &maintenant)
{
    const QString separateur = QStringLiteral(", ");
    switch (style) {
    case StyleDate::DateCourte:
        return dateCourte(date, maintenant);
    case StyleDate::DateLongue:
        return heure ? formater(Forme::dateLongue, date) + separateur + formater(Forme::heure, date)
                     : formater(Forme::dateLongue, date);
    case StyleDate::HeureSeule:
        return formater(Forme::heure, date);
    case StyleDate::JourSemaine:
        return formater(Forme::jourSemaine, date);
    case StyleDate::DateEtHeure:
        return heure ? dateCourte(date, maintenant) + separateur + formater(Forme::heure, date)
                     : dateCourte(date, maintenant);
    }
    return {};
}
