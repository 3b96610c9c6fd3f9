#include "engine/Moteur.h"

#include "ground/LangueApp.h"

#include <QCoreApplication>
#include <QFile>
#include <QJSManagedValue>
#include <QLoggingCategory>
#include <QStringDecoder>
#include <QThread>

#include <cmath>
#include <string_view>

#include <rapidjson/error/error.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

Q_LOGGING_CATEGORY(lcMoteur, "io.korvalis.engine")

namespace {

const QString messageIntrouvable = QStringLiteral("Le fichier moteur.js est introuvable dans l'app.");
const QString messageGlobalAbsent = QStringLiteral("Le global Moteur est absent de moteur.js.");

// A short French description of why a text is not JSON.
QString descriptionErreurJSON(rapidjson::ParseErrorCode code)
{
    switch (code) {
    case rapidjson::kParseErrorDocumentEmpty:
        return QStringLiteral("texte vide");
    case rapidjson::kParseErrorDocumentRootNotSingular:
        return QStringLiteral("texte en trop après la valeur");
    case rapidjson::kParseErrorObjectMissName:
    case rapidjson::kParseErrorObjectMissColon:
    case rapidjson::kParseErrorObjectMissCommaOrCurlyBracket:
        return QStringLiteral("objet mal formé");
    case rapidjson::kParseErrorArrayMissCommaOrSquareBracket:
        return QStringLiteral("tableau mal formé");
    case rapidjson::kParseErrorStringUnicodeEscapeInvalidHex:
    case rapidjson::kParseErrorStringUnicodeSurrogateInvalid:
    case rapidjson::kParseErrorStringEscapeInvalid:
    case rapidjson::kParseErrorStringMissQuotationMark:
    case rapidjson::kParseErrorStringInvalidEncoding:
        return QStringLiteral("texte mal formé");
    case rapidjson::kParseErrorNumberTooBig:
    case rapidjson::kParseErrorNumberMissFraction:
    case rapidjson::kParseErrorNumberMissExponent:
        return QStringLiteral("nombre mal formé");
    default:
        return QStringLiteral("valeur invalide");
    }
}

// The state's JSON text with `offre` set in its "reglages" object (a
// "reglages" that is not an object becomes one); nothing when the text is not
// a JSON object or has no "reglages". The state can weigh megabytes: it is
// edited in place in the parsed tree and written back once, its member order
// kept ("offre" goes to its sorted place among the settings).
std::optional<QString> avecOffreDansReglages(const QString &texte, const JSONValeur &offre)
{
    const QByteArray octets = texte.toUtf8();
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseFullPrecisionFlag>(octets.constData(), size_t(octets.size()));
    if (doc.HasParseError() || !doc.IsObject())
        return std::nullopt;
    const auto reglages = doc.FindMember("reglages");
    if (reglages == doc.MemberEnd())
        return std::nullopt;

    auto &allocateur = doc.GetAllocator();
    rapidjson::Document documentOffre(&allocateur);
    const QByteArray octetsOffre = offre.donneesJSON();
    documentOffre.Parse<rapidjson::kParseFullPrecisionFlag>(octetsOffre.constData(),
                                                            size_t(octetsOffre.size()));
    rapidjson::Value valeurOffre(documentOffre, allocateur);

    rapidjson::Value nouveaux(rapidjson::kObjectType);
    bool place = false;
    if (reglages->value.IsObject()) {
        for (auto &membre : reglages->value.GetObject()) {
            const std::string_view nom(membre.name.GetString(), membre.name.GetStringLength());
            if (!place && nom >= std::string_view("offre")) {
                nouveaux.AddMember("offre", valeurOffre, allocateur);
                place = true;
                if (nom == "offre")
                    continue;
            }
            nouveaux.AddMember(membre.name, membre.value, allocateur);
        }
    }
    if (!place)
        nouveaux.AddMember("offre", valeurOffre, allocateur);
    reglages->value = nouveaux;

    rapidjson::StringBuffer tampon;
    rapidjson::Writer<rapidjson::StringBuffer> ecrivain(tampon);
    doc.Accept(ecrivain);
    return QString::fromUtf8(tampon.GetString(), qsizetype(tampon.GetSize()));
}

} // namespace

// ---- SourceScript ----

SourceScript SourceScript::ressource()
{
    return {QStringLiteral(":/korvalis/moteur.js"), std::nullopt,
            QStringLiteral("qrc:/korvalis/moteur.js")};
}

SourceScript SourceScript::fichier(const QString &chemin)
{
    return {chemin, std::nullopt, chemin};
}

SourceScript SourceScript::texte(const QString &source, const QString &adresse)
{
    return {QString(), source, adresse};
}

// ---- Loading ----

Moteur::Moteur(const SourceScript &source, const QString &langue, QObject *parent)
    : QObject(parent), m_langue(langue), m_horloge([] { return QDateTime::currentDateTimeUtc(); })
{
    verifierFil();
    charger(source);
    if (m_erreurChargement && !estCharge())
        qCWarning(lcMoteur) << "Moteur de règles non chargé :" << *m_erreurChargement;
}

Moteur::~Moteur() = default;

namespace {

std::optional<SourceScript> &sourcePartagee()
{
    static std::optional<SourceScript> source;
    return source;
}

} // namespace

void Moteur::definirSourcePartagee(const SourceScript &source)
{
    if (!sourcePartagee())
        sourcePartagee() = source;
}

Moteur &Moteur::partage()
{
    // Never destroyed: the engine outlives every caller until the process ends.
    static Moteur *const instance = [] {
        if (!sourcePartagee())
            sourcePartagee() = SourceScript::ressource();
        return new Moteur(*sourcePartagee(), LangueApp::courante());
    }();
    return *instance;
}

void Moteur::charger(const SourceScript &source)
{
    QString texte;
    if (source.source) {
        texte = *source.source;
    } else {
        QFile fichier(source.chemin);
        if (!fichier.open(QIODevice::ReadOnly)) {
            m_erreurChargement = messageIntrouvable;
            return;
        }
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        texte = utf8(fichier.readAll());
        if (utf8.hasError()) {
            m_erreurChargement = messageIntrouvable;
            return;
        }
    }

    // evaluate() catches what the script throws and hands the thrown value
    // back; a non-empty stack trace is what tells it from a plain result.
    QStringList pile;
    const QJSValue resultat = m_contexte.evaluate(texte, source.adresse, 1, &pile);
    if (!pile.isEmpty()) {
        if (std::optional<QString> message = messageException(resultat))
            m_erreurChargement = message;
    }

    const QJSValue global = m_contexte.globalObject().property(QStringLiteral("Moteur"));
    if (!global.isUndefined() && !global.isNull()) {
        m_objet = global;
    } else if (!m_erreurChargement) {
        m_erreurChargement = messageGlobalAbsent;
    }

    if (estCharge()) {
        try {
            appeler(QStringLiteral("definirLangue"), {m_langue});
        } catch (const ErreurMoteur &) {
            // The script keeps its own default language.
        }
    }
}

// ---- Calls ----

void Moteur::verifierFil() const
{
    const QCoreApplication *application = QCoreApplication::instance();
    if (application && QThread::currentThread() != application->thread())
        qFatal("Le moteur de règles ne s'utilise que sur le fil principal.");
}

std::optional<QString> Moteur::messageException(const QJSValue &exception) const
{
    QJSEngine &contexte = m_contexte;
    // Reading the value may run script code (a getter, a toString) that
    // throws in turn; such a second error must not leak into the next call.
    const auto oublierErreur = [&contexte] {
        if (contexte.hasError())
            contexte.catchError();
    };
    const QJSValue message = exception.property(QStringLiteral("message"));
    oublierErreur();
    if (!message.isUndefined()) {
        const QString texte = message.toString();
        oublierErreur();
        if (!texte.isEmpty() && texte != QLatin1String("undefined"))
            return texte;
    }
    const QString texte = exception.toString();
    if (contexte.hasError()) {
        contexte.catchError();
        return std::nullopt;
    }
    return texte;
}

QString Moteur::prefixe(const QString &fonction)
{
    return QStringLiteral("Moteur.") + fonction;
}

ErreurMoteur Moteur::erreurPasDeTexteJSON(const QString &fonction)
{
    return ErreurMoteur::decodage(prefixe(fonction) + QStringLiteral(" n'a pas rendu de texte JSON."));
}

ErreurMoteur Moteur::erreurAnalyse(const QString &fonction, const QByteArray &octets)
{
    rapidjson::Document doc;
    doc.Parse(octets.constData(), size_t(octets.size()));
    return ErreurMoteur::decodage(prefixe(fonction) + QStringLiteral(" : ")
                                  + descriptionErreurJSON(doc.GetParseError())
                                  + QStringLiteral(" (position %1)").arg(doc.GetErrorOffset()));
}

QJSValue Moteur::appeler(const QString &fonction, const ArgumentsMoteur &arguments)
{
    verifierFil();
    if (!estCharge())
        throw ErreurMoteur::chargement(m_erreurChargement.value_or(QString()));

    if (m_contexte.hasError())
        m_contexte.catchError();

    QJSValueList valeurs;
    valeurs.reserve(arguments.size());
    for (const ArgumentMoteur &a : arguments)
        valeurs.append(a.versScript());

    // A managed call leaves a thrown value in the engine instead of handing
    // it back as the answer, and calling what is not a function (a name the
    // script does not define) raises the engine's own type error.
    const QJSManagedValue fonctionScript(m_objet.property(fonction), &m_contexte);
    QJSValue reponse = fonctionScript.callWithInstance(m_objet, valeurs);

    if (m_contexte.hasError()) {
        const QJSValue exception = m_contexte.catchError();
        if (std::optional<QString> message = messageException(exception))
            throw ErreurMoteur::js(*message);
        throw ErreurMoteur::js(prefixe(fonction) + QStringLiteral(" n'a rien rendu."));
    }
    if (m_contexte.isInterrupted())
        throw ErreurMoteur::js(prefixe(fonction) + QStringLiteral(" n'a rien rendu."));
    return reponse;
}

JSONValeur Moteur::appelerJSON(const QString &fonction, const ArgumentsMoteur &arguments)
{
    const QJSValue reponse = appeler(fonction, arguments);
    if (reponse.isString()) {
        const QByteArray octets = reponse.toString().toUtf8();
        std::optional<JSONValeur> valeur = JSONValeur::depuisDonnees(octets);
        if (!valeur)
            throw erreurAnalyse(fonction, octets);
        return std::move(*valeur);
    }
    if (reponse.isNull() || reponse.isUndefined())
        return JSONValeur();
    throw erreurPasDeTexteJSON(fonction);
}

QString Moteur::appelerTexte(const QString &fonction, const ArgumentsMoteur &arguments)
{
    const QJSValue reponse = appeler(fonction, arguments);
    if (!reponse.isString())
        throw erreurPasDeTexteJSON(fonction);
    return reponse.toString();
}

JSONValeur Moteur::appelerAvecJSON(const JSONValeur &valeur, const QString &fonction)
{
    return appelerJSON(fonction, {ArgumentMoteur::json(valeur)});
}

JSONValeur Moteur::appelerAvecTexte(const QString &fonction, const QString &texte,
                                    const JSONValeur &valeur)
{
    return appelerJSON(fonction, {texte, ArgumentMoteur::json(valeur)});
}

// ---- Corrected clock ----

QString Moteur::maintenant() const
{
    const qint64 decalageMs = qRound64(m_decalageHorloge * 1000.0);
    return formateurISO::texte(m_horloge().addMSecs(decalageMs));
}

void Moteur::definirDecalageHorloge(double secondes)
{
    m_decalageHorloge = std::isfinite(secondes) && std::abs(secondes) >= 1.0 ? secondes : 0.0;
}

void Moteur::definirHorloge(std::function<QDateTime()> horloge)
{
    m_horloge = std::move(horloge);
}

// ---- State push ----

void Moteur::chargerEtat(const EtatPourMoteur &etat, const QString &offreId, bool tous,
                         const QSet<QString> &garder)
{
    verifierFil();
    QString texte = etat.texteVuePourOffre(offreId, tous, garder,
                                           m_langue == QLatin1String("en"));

    // The script reads the offer being worked on from the settings.
    if (std::optional<JSONValeur> contexte = etat.contexteOffre(offreId, tous)) {
        if (std::optional<QString> avecOffre = avecOffreDansReglages(texte, *contexte))
            texte = std::move(*avecOffre);
    }

    m_derniereOffreChargee = etat.offreIdExistant(offreId);
    ++m_poussees;
    appeler(QStringLiteral("chargerEtat"), {texte});
}

void Moteur::chargerEtatPourAppel(const EtatPourMoteur &etat,
                                  const std::optional<AppelPourMoteur> &appel)
{
    QSet<QString> garder;
    std::optional<QString> offreId;
    if (appel) {
        if (!appel->id.isEmpty())
            garder.insert(appel->id);
        if (appel->contactId && !appel->contactId->isEmpty())
            garder.insert(*appel->contactId);
        offreId = appel->offreId;
    }
    chargerEtat(etat, etat.offreIdExistant(offreId), false, garder);
}
