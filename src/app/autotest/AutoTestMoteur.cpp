#include "app/autotest/AutoTestMoteur.h"

#include "engine/ErreurMoteur.h"
#include "ground/ModeAutoTest.h"
#include "engine/TexteJSON.h"
#include "store/ErreurStore.h"

#include <algorithm>
#include <limits>

namespace {

void imprimer(std::FILE *sortie, const QString &ligne)
{
    const QByteArray octets = ligne.toUtf8();
    std::fwrite(octets.constData(), 1, size_t(octets.size()), sortie);
    std::fputc('\n', sortie);
}

} // namespace

void RegistreAutoTest::ajouter(int numero, const QString &libelle,
                               std::function<QString(ValeursAutoTest &)> corps)
{
    m_verifications.append({numero, libelle, std::move(corps)});
}

QList<VerificationAutoTest> RegistreAutoTest::verifications() const
{
    QList<VerificationAutoTest> triees = m_verifications;
    std::stable_sort(triees.begin(), triees.end(),
                     [](const VerificationAutoTest &a, const VerificationAutoTest &b) {
                         return a.numero < b.numero;
                     });
    return triees;
}

void exiger(bool condition, const QString &message)
{
    if (!condition)
        throw ErreurMoteur::decodage(message);
}

QString descriptionErreur(const std::exception_ptr &erreur)
{
    try {
        std::rethrow_exception(erreur);
    } catch (const ErreurMoteur &e) {
        return e.description();
    } catch (const ErreurStore &e) {
        return e.description();
    } catch (const ErreurEncodageJSON &e) {
        return e.texte();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Erreur inconnue.");
    }
}

void verifierAutoTest(const QString &libelle, int &total, QStringList &echecs,
                      const std::function<QString()> &corps, std::FILE *sortie)
{
    total += 1;
    QString ligne;
    try {
        const QString detail = corps();
        ligne = QStringLiteral("✓ ") + libelle + QStringLiteral(" · ") + detail;
    } catch (...) {
        echecs.append(libelle);
        ligne = QStringLiteral("✗ ") + libelle + QStringLiteral(" · ")
                + descriptionErreur(std::current_exception());
    }
    imprimer(sortie, ligne);
}

TranscriptDemo construireTranscriptDemo(const ScenarioDemo &scenario)
{
    TranscriptDemo t;
    const qsizetype n = std::min<qsizetype>(12, scenario.tours.size());
    qint64 temps = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const TourDemo &tour = scenario.tours.at(i);
        // Only the plain space splits words: the timing follows the script's own count.
        const qint64 mots = tour.texte.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
        const qint64 duree = std::max<qint64>(1500, mots * 380);
        Segment s;
        s.id = QStringLiteral("t") + QString::number(i);
        s.locuteur = tour.locuteur;
        s.texte = tour.texte;
        s.debutMs = temps;
        s.finMs = temps + duree;
        t.segments.append(s);
        temps += duree + tour.pauseMs;
    }
    t.dureeMs = temps;
    t.phraseProspect = QStringLiteral("C'est trop cher pour nous.");
    for (auto it = t.segments.crbegin(); it != t.segments.crend(); ++it) {
        if (it->locuteur == QLatin1String("prospect")) {
            t.phraseProspect = it->texte;
            break;
        }
    }
    return t;
}

QString listeCitee(const QStringList &textes)
{
    QStringList cites;
    cites.reserve(textes.size());
    for (const QString &t : textes)
        cites.append(QLatin1Char('"') + t + QLatin1Char('"'));
    return QLatin1Char('[') + cites.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString clesTriees(const JSONValeur &valeur, const QString &separateur)
{
    const JSONValeur::Objet *entrees = valeur.entrees();
    if (!entrees)
        return QString();
    // QMap orders QString keys by UTF-16 code units, which differs from code
    // points only outside the basic plane: sort again by code point.
    QStringList cles = entrees->keys();
    std::sort(cles.begin(), cles.end(), [](const QString &a, const QString &b) {
        return a.toUcs4() < b.toUcs4();
    });
    return cles.join(separateur);
}

bool lancerAutoTestMoteur(Moteur &moteur, const RegistreAutoTest &registre, std::FILE *sortie)
{
    imprimer(sortie, QStringLiteral("Korvalis · auto-test du moteur"));
    if (const std::optional<QString> &erreur = moteur.erreurChargement()) {
        imprimer(sortie, QStringLiteral("✗ chargement · ") + *erreur);
        std::fflush(sortie);
        return false;
    }

    ValeursAutoTest valeurs(moteur);
    int total = 0;
    QStringList echecs;
    const QList<VerificationAutoTest> liste = registre.verifications();
    const auto executer = [&](int de, int jusqua) {
        for (const VerificationAutoTest &v : liste) {
            if (v.numero >= de && v.numero <= jusqua)
                verifierAutoTest(v.libelle, total, echecs, [&] { return v.corps(valeurs); }, sortie);
        }
    };

    executer(std::numeric_limits<int>::min(), 7);

    const TranscriptDemo transcript = construireTranscriptDemo(valeurs.scenario);
    valeurs.segments = transcript.segments;
    valeurs.dureeMs = transcript.dureeMs;
    valeurs.phraseProspect = transcript.phraseProspect;
    executer(8, 24);

    if (valeurs.etat.appels.isEmpty()) {
        imprimer(sortie, QStringLiteral("✗ aucun appel de démo"));
        std::fflush(sortie);
        return false;
    }
    valeurs.appelDemo = valeurs.etat.appels.constLast();
    valeurs.metriquesDemo = Metriques();
    valeurs.analyse = Analyse::vide();
    executer(25, std::numeric_limits<int>::max());

    if (echecs.isEmpty()) {
        imprimer(sortie, QStringLiteral("OK · %1 vérifications").arg(total));
    } else {
        imprimer(sortie, QStringLiteral("ÉCHEC · %1 sur %2 : ").arg(echecs.size()).arg(total)
                             + echecs.join(QStringLiteral(", ")));
    }
    std::fflush(sortie);
    return echecs.isEmpty();
}

void enregistrerGroupesAutoTest(RegistreAutoTest &registre); // generated by the build

RegistreAutoTest RegistreAutoTest::complet()
{
    RegistreAutoTest registre;
    enregistrerGroupesAutoTest(registre);
    return registre;
}

bool lancerAutoTestMoteur()
{
    return lancerAutoTestMoteur(Moteur::partage(), RegistreAutoTest::complet());
}

std::optional<SourceScript> sourceScriptAutoTest(const QProcessEnvironment &environnement)
{
    if (!autoTestMoteurDemande(environnement))
        return std::nullopt;
    const QString cas = environnement.value(QStringLiteral("KV_TEST_MOTEUR_SCRIPT"));
    if (cas == QLatin1String("absent"))
        return SourceScript::fichier(QStringLiteral(":/korvalis/absent/moteur.js"));
    if (cas == QLatin1String("casse"))
        return SourceScript::texte(QStringLiteral("throw new Error(\"Script cassé à dessein.\");"));
    return std::nullopt;
}
