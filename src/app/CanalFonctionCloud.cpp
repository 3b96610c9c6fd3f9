#include "app/CanalFonctionCloud.h"

#include "cloud/ClientSupabase.h"
#include "cloud/FluxFonction.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(journalCanalIA, "io.korvalis.ia.cloud")

namespace {
EchecFonction echecDe(const ErreurCloud &e)
{
    EchecFonction r;
    switch (e.genre) {
    case ErreurCloud::Genre::Reseau: r.genre = EchecFonction::Genre::Reseau; break;
    case ErreurCloud::Genre::Session: r.genre = EchecFonction::Genre::Session; break;
    case ErreurCloud::Genre::Auth: r.genre = EchecFonction::Genre::Auth; break;
    case ErreurCloud::Genre::Base: r.genre = EchecFonction::Genre::Base; break;
    case ErreurCloud::Genre::Fonction: r.genre = EchecFonction::Genre::Fonction; break;
    case ErreurCloud::Genre::Annule: r.genre = EchecFonction::Genre::Annule; break;
    case ErreurCloud::Genre::Illisible: r.genre = EchecFonction::Genre::Illisible; break;
    }
    r.statut = int(e.statut);
    r.code = e.code;
    r.message = e.message;
    r.details = e.details;
    return r;
}
} // namespace

CanalFonctionCloud::CanalFonctionCloud(std::function<ClientSupabase *()> client, Signalement signalement)
    : m_client(std::move(client)), m_signalement(std::move(signalement))
{
}

CanalFonctionCloud::~CanalFonctionCloud()
{
    for (const Ouvert &o : std::as_const(m_ouverts)) {
        if (o.annulerAppel)
            o.annulerAppel();
        if (o.flux)
            o.flux->annuler();
    }
}

bool CanalFonctionCloud::sessionPresente() const
{
    ClientSupabase *c = m_client ? m_client() : nullptr;
    return c && c->session().has_value();
}

int CanalFonctionCloud::ouvrirFlux(const QString &nom, const QByteArray &corps, int delaiMs, QObject *contexte,
                                   Rappels rappels)
{
    const int id = m_suivant++;
    ClientSupabase *client = m_client ? m_client() : nullptr;
    QPointer<QObject> garde(contexte);
    if (!client) {
        // Reported later, like any answer of the channel.
        QMetaObject::invokeMethod(contexte, [rappels] {
            rappels.echec({EchecFonction::Genre::Session, 401, QStringLiteral("session_absente"),
                           ErreurCloud::sessionAbsente().message, std::nullopt});
        }, Qt::QueuedConnection);
        return id;
    }
    m_ouverts.insert(id, {});
    OperationCloud appel = client->ouvrirFluxFonction(
        nom, corps, delaiMs / 1000.0, [this, id, garde, rappels](Resultat<std::shared_ptr<FluxFonction>> r) {
            if (!m_ouverts.contains(id) || !garde)
                return;
            if (r.annule()) {
                m_ouverts.remove(id);
                rappels.echec({EchecFonction::Genre::Annule, 0, QStringLiteral("annule"), QString(), std::nullopt});
                return;
            }
            if (const ErreurCloud *e = r.erreur()) {
                m_ouverts.remove(id);
                rappels.echec(echecDe(*e));
                return;
            }
            std::shared_ptr<FluxFonction> flux = r.valeur();
            m_ouverts[id].flux = flux;
            QHash<QByteArray, QByteArray> entetes;
            for (const QByteArray nomEntete : {QByteArrayLiteral("x-kv-modele"), QByteArrayLiteral("x-kv-prompt")})
                if (flux->aEntete(nomEntete))
                    entetes.insert(nomEntete, flux->entete(nomEntete));
            FluxFonction *brut = flux.get();
            const auto lire = [this, id, brut, rappels] {
                if (m_ouverts.contains(id) && brut->octetsDisponibles() > 0)
                    rappels.octets(brut->lire());
            };
            const auto finir = [this, id, brut, rappels, lire] {
                lire();
                if (!m_ouverts.contains(id))
                    return;
                m_ouverts.remove(id);
                if (brut->annule())
                    return;
                if (brut->erreur())
                    rappels.coupe(brut->erreurReseau() == QNetworkReply::NoError ? QNetworkReply::TimeoutError
                                                                                 : brut->erreurReseau());
                else
                    rappels.termine();
            };
            QObject::connect(brut, &FluxFonction::donneesDisponibles, garde.data(), lire);
            QObject::connect(brut, &FluxFonction::termine, garde.data(), finir);
            rappels.ouvert(entetes);
            lire();
            if (brut->fini())
                finir();
        });
    if (m_ouverts.contains(id))
        m_ouverts[id].annulerAppel = [appel] { appel.annuler(); };
    return id;
}

void CanalFonctionCloud::fermer(int id)
{
    const auto it = m_ouverts.find(id);
    if (it == m_ouverts.end())
        return;
    const Ouvert o = it.value();
    m_ouverts.erase(it);
    if (o.annulerAppel)
        o.annulerAppel();
    if (o.flux)
        o.flux->annuler();
}

void CanalFonctionCloud::signaler(const QString &source, const QString &message, const JSONValeur &details)
{
    if (m_signalement && details.entrees())
        m_signalement(source, message, *details.entrees());
    else
        qCInfo(journalCanalIA) << "signalement sans file :" << source; // carries no secret
}
