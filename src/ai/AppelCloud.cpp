#include "ai/AppelCloud.h"

#include "ai/ErreursIA.h"
#include "ai/LectureFlux.h"

#include <QCoreApplication>

#include <cmath>

namespace {
QString tr(const char *francais)
{
    return QCoreApplication::translate("AppelCloud", francais);
}

bool estReessayable(const EchecFonction &e)
{
    return e.statut == 429 || e.statut == 529 || e.code == QLatin1String("rate_limit_error")
        || e.code == QLatin1String("overloaded_error");
}

const QStringList &codesSignales()
{
    static const QStringList codes = {QStringLiteral("erreur_interne"), QStringLiteral("erreur_base"),
                                      QStringLiteral("configuration"), QStringLiteral("methode_interdite"),
                                      QStringLiteral("invalid_request_error")};
    return codes;
}

const QString sourceRapports = QStringLiteral("relais_claude");
} // namespace

AppelCloud::AppelCloud(CanalFonctionIA *canal, Horloge &horloge, QStringList tachesLive, QString tache,
                       JSONValeur payload, std::optional<QString> appelId, DiffuseurPartiel::Rappel partiel,
                       Fin fin, QObject *parent)
    : QObject(parent), m_canal(canal), m_horloge(horloge), m_tachesLive(std::move(tachesLive)),
      m_tache(std::move(tache)), m_payload(std::move(payload)), m_appelId(std::move(appelId)),
      m_fin(std::move(fin)), m_diffuseur(new DiffuseurPartiel(horloge, std::move(partiel), this))
{
}

AppelCloud::~AppelCloud()
{
    if (m_attente)
        m_horloge.annuler(m_attente);
    fermerCanal();
}

int AppelCloud::delaiRequeteMs(const QString &tache)
{
    return tache == QLatin1String("framework_depuis_texte") ? 300000 : 150000;
}

qint64 AppelCloud::attenteReessaiMs(const std::optional<JSONValeur> &details)
{
    if (details && details->genre() == JSONValeur::Genre::Objet) {
        const std::optional<JSONValeur> v = details->valeur(QStringLiteral("retry_after"));
        if (v && v->genre() == JSONValeur::Genre::Chaine) {
            bool ok = false;
            const double x = v->texteBrut()->trimmed().toDouble(&ok);
            if (ok && std::isfinite(x))
                return x >= 0.2 ? qint64(std::llround(std::min(x, 10.0) * 1000.0)) : 200;
        }
    }
    return 2000;
}

JSONValeur AppelCloud::appelIdJSON() const
{
    return m_appelId ? JSONValeur(*m_appelId) : JSONValeur();
}

void AppelCloud::demarrer()
{
    if (!m_canal || !m_canal->sessionPresente())
        return echouer(QStringLiteral("session"), 401, tr("Connectez-vous pour utiliser Zivel."));
    m_limite = estTacheLive(m_tache, m_tachesLive) ? 1 : 2;
    JSONValeur corps = JSONValeur::objet({{QStringLiteral("tache"), m_tache}, {QStringLiteral("payload"), m_payload}});
    if (m_appelId && !m_appelId->isEmpty())
        corps.definirValeur(JSONValeur(*m_appelId), QStringLiteral("appelId"));
    m_corps = corps.donneesJSON();
    m_debut = m_horloge.maintenantMs();
    tenter();
}

void AppelCloud::tenter()
{
    m_attente = 0;
    if (m_fini)
        return;
    m_diffuseur->reinitialiser();
    CanalFonctionIA::Rappels r;
    r.ouvert = [this](const QHash<QByteArray, QByteArray> &entetes) { surOuvert(entetes); };
    r.octets = [this](QByteArrayView morceau) {
        if (m_lecture)
            m_lecture->recevoirOctets(morceau);
    };
    r.termine = [this] {
        if (m_lecture)
            m_lecture->terminer();
    };
    r.coupe = [this](QNetworkReply::NetworkError code) {
        if (m_lecture)
            m_lecture->echouer(code, QString());
    };
    r.echec = [this](const EchecFonction &e) {
        m_flux = 0;
        surEchecOuverture(e);
    };
    m_flux = m_canal->ouvrirFlux(QStringLiteral("claude"), m_corps, delaiRequeteMs(m_tache), this, std::move(r));
}

void AppelCloud::surOuvert(const QHash<QByteArray, QByteArray> &entetes)
{
    m_infos = InfosGeneration{SourceIA::Cloud, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    if (entetes.contains("x-kv-modele"))
        m_infos.modele = QString::fromUtf8(entetes.value("x-kv-modele"));
    if (entetes.contains("x-kv-prompt"))
        m_infos.prompt = QString::fromUtf8(entetes.value("x-kv-prompt"));
    m_premier.reset();
    m_lecture = new LectureFlux(
        m_horloge, DelaisFlux::pourTache(m_tache, m_tachesLive),
        [this](const QString &fragment) {
            if (!m_premier)
                m_premier = m_horloge.maintenantMs();
            m_diffuseur->ajouter(fragment);
        },
        [this](const FinLecture &fin) { surFinLecture(fin); }, this);
    m_lecture->demarrer();
}

void AppelCloud::surEchecOuverture(const EchecFonction &e)
{
    if (m_fini)
        return;
    switch (e.genre) {
    case EchecFonction::Genre::Annule:
        // Cancelled underneath: nothing is reported to the caller.
        m_diffuseur->fermer();
        m_fini = true;
        return;
    case EchecFonction::Genre::Session:
        return echouer(QStringLiteral("session"), 401, e.message);
    case EchecFonction::Genre::Reseau:
        return echouer(QStringLiteral("reseau"), 0,
                       e.code == QLatin1String("url_-1001") ? tr("Zivel met trop de temps à répondre. Réessayez.")
                                                            : tr("Pas de connexion. Zivel a besoin d'internet."));
    default:
        break;
    }
    if (estReessayable(e) && m_tentatives != m_limite) {
        ++m_tentatives;
        m_attente = m_horloge.programmer(attenteReessaiMs(e.details), this, [this] { tenter(); });
        return;
    }
    if (codesSignales().contains(e.code))
        signaler(QStringLiteral("claude : %1 (%2)").arg(e.code).arg(e.statut),
                 {{QStringLiteral("tache"), m_tache}, {QStringLiteral("type"), e.code},
                  {QStringLiteral("statut"), e.statut}, {QStringLiteral("appel_id"), appelIdJSON()}});
    echouer(e.code, e.statut, e.message);
}

void AppelCloud::surFinLecture(const FinLecture &fin)
{
    const bool texteRecu = m_premier.has_value();
    if (m_lecture) {
        m_lecture->deleteLater();
        m_lecture = nullptr;
    }
    fermerCanal();
    switch (fin.genre) {
    case FinLecture::Genre::Delai:
        m_diffuseur->vider();
        if (fin.delai != DelaiFlux::PremierTexte)
            signaler(QStringLiteral("Délai dépassé : ") + nomDelai(fin.delai),
                     {{QStringLiteral("tache"), m_tache}, {QStringLiteral("type"), QStringLiteral("delai_depasse")},
                      {QStringLiteral("raison"), nomDelai(fin.delai)}, {QStringLiteral("texte_recu"), texteRecu},
                      {QStringLiteral("appel_id"), appelIdJSON()}});
        return echouer(QStringLiteral("delai_depasse"), 0, tr("Zivel met trop de temps à répondre. Réessayez."));
    case FinLecture::Genre::Echec:
        m_diffuseur->vider();
        return echouer(QStringLiteral("flux_coupe"), 0, phrasesIA::coupee());
    case FinLecture::Genre::Flux:
        break;
    }
    m_diffuseur->vider();
    juger(fin.flux);
}

void AppelCloud::juger(const FluxSSE &flux)
{
    if (m_premier)
        m_infos.latenceMs = std::max<qint64>(0, *m_premier - m_debut);
    if (!flux.usage.isEmpty())
        m_infos.usage = flux.usage;
    if (flux.erreur) {
        signaler(QStringLiteral("Flux coupé : ") + flux.erreur->type,
                 {{QStringLiteral("tache"), m_tache}, {QStringLiteral("type"), flux.erreur->type},
                  {QStringLiteral("appel_id"), appelIdJSON()}});
        return echouer(QStringLiteral("flux_coupe"), statutPourType(flux.erreur->type), phrasesIA::coupee());
    }
    const std::optional<JSONValeur> json = JSONValeur::depuisReponseModele(flux.texte);
    const bool objet = json && json->genre() == JSONValeur::Genre::Objet;
    if (!flux.stopReason && !flux.termine && !objet)
        return echouer(QStringLiteral("flux_coupe"), 0, phrasesIA::coupee());
    if (flux.stopReason == QLatin1String("max_tokens"))
        return echouer(QStringLiteral("reponse_incomplete"), 200, tr("Réponse incomplète. Réessayez."));
    if (flux.stopReason == QLatin1String("refusal"))
        return echouer(QStringLiteral("refus"), 200, phrasesIA::refus());
    if (!objet)
        return echouer(QStringLiteral("reponse_illisible"), 200, phrasesIA::illisible());
    m_diffuseur->fermer();
    finir(ResultatCloud{*json, m_infos}, nullptr);
}

void AppelCloud::signaler(const QString &message, JSONValeur::Objet details)
{
    if (m_canal)
        m_canal->signaler(sourceRapports, message, JSONValeur(details));
}

void AppelCloud::annuler()
{
    if (m_fini)
        return;
    m_fini = true;
    if (m_attente)
        m_horloge.annuler(std::exchange(m_attente, 0));
    m_diffuseur->fermer();
    fermerCanal();
}

void AppelCloud::fermerCanal()
{
    if (m_lecture) {
        m_lecture->annuler();
        m_lecture->deleteLater();
        m_lecture = nullptr;
    }
    if (m_flux && m_canal)
        m_canal->fermer(std::exchange(m_flux, 0));
}

void AppelCloud::echouer(const QString &type, int statut, const QString &message)
{
    m_diffuseur->fermer();
    fermerCanal();
    finir(std::nullopt, std::make_exception_ptr(ErreurSouffleur(type, statut, message)));
}

void AppelCloud::finir(std::optional<ResultatCloud> r, std::exception_ptr e)
{
    if (m_fini)
        return;
    m_fini = true;
    if (m_fin)
        m_fin(std::move(r), e);
}
