#include "audio/TranscriptionCloud.h"

#include <QCoreApplication>

namespace {
// The transcription's messages share one translation context.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(Transcription)
};
} // namespace

TranscriptionCloud::TranscriptionCloud(AppelFonction appel, SignalementService signaler, QString appelId, int canaux,
                                       QString langue, ServiceTranscription moteur, bool differe, QObject *parent)
    : QObject(parent), m_appel(std::move(appel)), m_signaler(std::move(signaler)), m_appelId(std::move(appelId)),
      m_canaux(canaux < 2 ? 1 : 2), m_moteur(moteur), m_differe(differe)
{
    m_langue = (langue == QLatin1String("fr") || langue == QLatin1String("en") || langue == QLatin1String("multi"))
        ? langue : QStringLiteral("fr");
}

QString TranscriptionCloud::nomMoteur() const
{
    return texteServiceTranscription(m_moteur);
}

QJsonObject TranscriptionCloud::corps(bool avecMoteur) const
{
    QJsonObject o{
        {QStringLiteral("appelId"), m_appelId},
        {QStringLiteral("canaux"), m_canaux},
        {QStringLiteral("langue"), m_langue},
        {QStringLiteral("diarisation"), true},
        {QStringLiteral("session_id"), m_sessionId ? QJsonValue(*m_sessionId) : QJsonValue(QJsonValue::Null)},
    };
    if (avecMoteur)
        o.insert(QStringLiteral("moteur"), nomMoteur());
    if (m_differe)
        o.insert(QStringLiteral("differe"), true);
    return o;
}

std::optional<TranscriptionCloud::Jeton> TranscriptionCloud::lireReponse(const QJsonValue &v)
{
    const QJsonObject o = v.toObject();
    const QJsonValue jeton = o.value(QLatin1String("access_token"));
    const QJsonValue session = o.value(QLatin1String("session_id"));
    if (!v.isObject() || !jeton.isString() || jeton.toString().isEmpty() || !session.isString()
        || session.toString().isEmpty())
        return std::nullopt;
    const QJsonValue moteur = o.value(QLatin1String("moteur"));
    if (moteur.isString() && moteur.toString() != nomMoteur())
        return std::nullopt;
    m_sessionId = session.toString();
    const QJsonValue d = o.value(QLatin1String("diarisation"));
    if (d.isBool())
        m_diarisation = d.toBool();
    else if (d.isString() && (d.toString() == QLatin1String("false") || d.toString() == QLatin1String("true")))
        m_diarisation = d.toString() == QLatin1String("true");
    else
        m_diarisation = true;
    Jeton j{jeton.toString(), {}};
    const QJsonValue u = o.value(QLatin1String("url_websocket"));
    if (u.isString()) {
        const QUrl url(u.toString(), QUrl::StrictMode);
        if (url.isValid() && !url.scheme().isEmpty() && !url.host().isEmpty())
            j.url = url;
    }
    return j;
}

ErreurTranscription TranscriptionCloud::classer(const ErreurFonction &e)
{
    if (e.genre == ErreurFonction::Genre::Annulation)
        return ErreurTranscription::annulation();
    if (e.genre == ErreurFonction::Genre::Reseau)
        return ErreurTranscription::avecTexte(Textes::tr("Pas de connexion. Zivel et la transcription ont besoin d'internet."));
    if (e.code == QLatin1String("cle_serveur_absente"))
        return ErreurTranscription::avecTexte(Textes::tr("La transcription n'est pas encore disponible."));
    const QJsonObject details{{QStringLiteral("appel_id"), m_appelId}, {QStringLiteral("code"), e.code}};
    const QString source = QStringLiteral("websocket_") + nomMoteur();
    if (m_differe && e.genre == ErreurFonction::Genre::Fonction
        && (e.code == QLatin1String("differe_indisponible")
            || (e.code == QLatin1String("erreur_base") && e.statut >= 500)
            || (e.statut == 404 && e.code != QLatin1String("session_introuvable")))) {
        if (m_signaler)
            m_signaler(source, QStringLiteral("transcription-jeton différé (%1) : %2 (%3)").arg(nomMoteur(), e.code).arg(e.statut), details);
        return ErreurTranscription::avecTexte(Textes::tr("La transcription en différé sera disponible après la mise à jour du serveur."));
    }
    if (e.genre == ErreurFonction::Genre::Fonction && e.statut >= 500 && e.code != QLatin1String("trop_de_sessions")
        && e.code != QLatin1String("deepgram_indisponible") && e.code != QLatin1String("soniox_indisponible") && m_signaler)
        m_signaler(source, QStringLiteral("transcription-jeton (%1) : %2 (%3)").arg(nomMoteur(), e.code).arg(e.statut), details);
    return ErreurTranscription::avecTexte(e.message);
}

void TranscriptionCloud::demanderJeton(std::function<void(const Resultat<Jeton> &)> fini)
{
    if (!m_appel) {
        QMetaObject::invokeMethod(this, [fini] {
            fini(ErreurTranscription::avecTexte(Textes::tr("Connectez-vous pour lancer la transcription.")));
        }, Qt::QueuedConnection);
        return;
    }
    QPointer<TranscriptionCloud> moi(this);
    auto lire = [moi, fini](const std::variant<QJsonValue, ErreurFonction> &r, bool dernier, auto &&repli) {
        if (!moi)
            return;
        if (auto *v = std::get_if<QJsonValue>(&r)) {
            if (auto j = moi->lireReponse(*v))
                fini(*j);
            else
                fini(ErreurTranscription::avecTexte(TexteTranscription::neDemarrePas()));
            return;
        }
        const auto &e = std::get<ErreurFonction>(r);
        // An older server without the function: once, its Deepgram-only predecessor.
        if (!dernier && e.genre == ErreurFonction::Genre::Fonction && e.statut == 404
            && moi->m_moteur == ServiceTranscription::Deepgram && e.code != QLatin1String("session_introuvable")) {
            repli();
            return;
        }
        fini(moi->classer(e));
    };
    m_appel(QStringLiteral("transcription-jeton"), corps(true), 15000,
            [moi, lire](const std::variant<QJsonValue, ErreurFonction> &r) {
                lire(r, false, [moi, lire] {
                    if (!moi)
                        return;
                    moi->m_appel(QStringLiteral("deepgram-jeton"), moi->corps(false), 15000,
                                 [lire](const std::variant<QJsonValue, ErreurFonction> &r2) { lire(r2, true, [] {}); });
                });
            });
}

void TranscriptionCloud::cleSoniox(std::function<void(const Resultat<CleSoniox> &)> fini)
{
    demanderJeton([fini](const Resultat<Jeton> &r) {
        if (auto *e = std::get_if<ErreurTranscription>(&r)) {
            fini(*e);
            return;
        }
        const auto &j = std::get<Jeton>(r);
        fini(CleSoniox{j.jeton, j.url.isEmpty() ? Soniox::adresseMonde() : j.url, SourceCle::Cloud});
    });
}

void TranscriptionCloud::brancher(MoteurTranscription *moteur)
{
    QPointer<TranscriptionCloud> moi(this);
    if (auto *d = qobject_cast<Deepgram *>(moteur)) {
        d->fournisseurJeton = [moi](std::function<void(const Resultat<QString> &)> rendre) {
            if (!moi) {
                rendre(ErreurTranscription::annulation());
                return;
            }
            moi->demanderJeton([rendre](const Resultat<Jeton> &r) {
                if (auto *e = std::get_if<ErreurTranscription>(&r))
                    rendre(*e);
                else
                    rendre(QStringLiteral("Bearer ") + std::get<Jeton>(r).jeton);
            });
        };
    } else if (auto *s = qobject_cast<Soniox *>(moteur)) {
        s->fournisseurCle = [moi](std::function<void(const Resultat<CleSoniox> &)> rendre) {
            if (!moi) {
                rendre(ErreurTranscription::annulation());
                return;
            }
            moi->cleSoniox(rendre);
        };
    }
}
