#include "audio/TranscriptionDifferee.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace TranscriptionDifferee {

namespace {

QString texteIntrouvable()
{
    return QCoreApplication::translate("Transcription", "L'audio de cet appel est introuvable sur ce Mac.");
}

int canauxReels(int canaux) { return canaux < 2 ? 1 : canaux; }

// The state of one replay, on the caller's thread.
struct Boite
{
    QList<Segment> segments;
    QElapsedTimer dernier;
    qint64 n = 0;
    qint64 finMaxMs = 0; ///< end of the last settled segment, engine time
    bool coupee = false;
    std::unique_ptr<MoteurTranscription> moteur;
    std::unique_ptr<TranscriptionCloud> cloud;
    QFile fichier;
    qint64 position = 0;
    QTimer minuteur;
    QElapsedTimer vidange;
    std::function<void(const Resultat<Replay> &)> fini;

    /// The timer's slot and the engine's callbacks hold the box: once the
    /// answer is given, both let go of it.
    void liberer()
    {
        minuteur.stop();
        QObject::disconnect(&minuteur, nullptr, nullptr, nullptr);
        if (moteur)
            moteur.release()->deleteLater();
    }
};

} // namespace

Plage plageATranscrire(qint64 taille, qint64 faits, int canaux)
{
    const qint64 trame = 2 * canauxReels(canaux);
    qint64 debut = std::max<qint64>(0, std::min(faits, taille));
    debut -= debut % trame;
    qint64 fin = std::max<qint64>(0, taille);
    fin -= fin % trame;
    return {debut, std::max(fin, debut)};
}

QList<Segment> fusionnerSegments(const QList<Segment> &existants, const QList<Segment> &nouveaux)
{
    QSet<QString> ids;
    for (const auto &s : existants)
        ids.insert(s.id);
    QList<Segment> tout = existants;
    for (const auto &s : nouveaux)
        if (!ids.contains(s.id))
            tout.append(s);
    std::stable_sort(tout.begin(), tout.end(), [](const Segment &a, const Segment &b) { return a.debutMs < b.debutMs; });
    return tout;
}

void transcrire(const Contexte &ctx, const QString &fichier, Plage plage, int canaux, const QString &langue,
                const QString &appelId, QObject *proprietaire, std::function<void(const Resultat<Replay> &)> fini)
{
    auto rendre = [proprietaire, fini](Resultat<Replay> r) {
        QMetaObject::invokeMethod(proprietaire, [fini, r] { fini(r); }, Qt::QueuedConnection);
    };
    if (plage.vide()) {
        rendre(Replay{{}, plage.fin, false});
        return;
    }
    auto b = std::make_shared<Boite>();
    b->fichier.setFileName(fichier);
    if (!b->fichier.open(QIODevice::ReadOnly)) {
        rendre(ErreurTranscription::avecTexte(texteIntrouvable()));
        return;
    }
    const int c = canauxReels(canaux);
    const qint64 decalageMs = plage.debut / (32 * c);
    b->moteur = ctx.creerMoteur();
    if (ctx.appelFonction) {
        b->cloud = std::make_unique<TranscriptionCloud>(ctx.appelFonction, ctx.signaler, appelId, canaux, langue,
                                                        ctx.moteur, true);
        b->cloud->brancher(b->moteur.get());
    }
    b->fini = fini;
    b->dernier.start();

    // The end: finish the engine, then hand the kept segments.
    auto terminer = [b, plage, decalageMs, c]() {
        const bool coupee = b->coupee;
        b->minuteur.stop();
        b->moteur->terminer([b, plage, decalageMs, c, coupee] {
            b->fichier.close();
            auto f = std::exchange(b->fini, nullptr);
            b->liberer();
            if (!f)
                return;
            if (coupee && b->segments.isEmpty()) {
                f(ErreurTranscription::avecTexte(QCoreApplication::translate(
                    "Transcription", "La transcription s'est coupée avant de rendre le texte. Réessayez.")));
                return;
            }
            std::stable_sort(b->segments.begin(), b->segments.end(), [](const Segment &x, const Segment &y) {
                return x.debutMs != y.debutMs ? x.debutMs < y.debutMs : x.id < y.id;
            });
            Replay r;
            r.segments = b->segments;
            r.coupee = coupee;
            // Cut short: done only up to the last settled segment, so the rest
            // is transcribed by a later attempt.
            r.octetsFaits = coupee ? std::min(plage.fin, plage.debut + b->finMaxMs * 32 * c - (b->finMaxMs * 32 * c) % (2 * c))
                                   : plage.fin;
            f(r);
        });
    };
    auto echouer = [b](const ErreurTranscription &e) {
        b->minuteur.stop();
        b->moteur->arreter();
        b->fichier.close();
        auto f = std::exchange(b->fini, nullptr);
        b->liberer();
        if (f)
            f(e);
    };

    auto surSegment = [b, decalageMs](const SegmentLive &s) {
        if (!s.final)
            return;
        const QString texte = s.texte.trimmed();
        if (texte.isEmpty())
            return;
        ++b->n;
        Segment seg;
        seg.id = QStringLiteral("sd%1_%2").arg(decalageMs).arg(b->n);
        seg.locuteur = s.locuteur == QLatin1String("vous") ? QStringLiteral("vous") : QStringLiteral("prospect");
        seg.texte = texte;
        seg.debutMs = std::max<qint64>(0, s.debutMs) + decalageMs;
        seg.finMs = std::max(s.finMs, s.debutMs) + decalageMs;
        if (seg.locuteur == QLatin1String("prospect") && s.interlocuteur && *s.interlocuteur > 0)
            seg.interlocuteur = s.interlocuteur;
        b->segments.append(seg);
        b->finMaxMs = std::max(b->finMaxMs, std::max(s.finMs, s.debutMs));
        b->dernier.restart();
    };
    auto surEtat = [b](const QString &e) {
        if (e == EtatMoteur::coupee || e == EtatMoteur::ferme)
            b->coupee = true;
    };
    const qint64 morceau = 6400 * c;
    b->moteur->demarrer(langue, canaux, surSegment, surEtat,
        [b, plage, morceau, ctx, terminer, echouer](const std::optional<ErreurTranscription> &e) {
            if (e) {
                b->fichier.close();
                auto f = std::exchange(b->fini, nullptr);
                b->liberer();
                if (f)
                    f(*e);
                return;
            }
            if (!b->fichier.seek(plage.debut)) {
                echouer(ErreurTranscription::avecTexte(texteIntrouvable()));
                return;
            }
            b->position = plage.debut;
            QObject::connect(&b->minuteur, &QTimer::timeout, [b, plage, morceau, ctx, terminer, echouer] {
                if (!b->fini)
                    return;
                if (b->vidange.isValid()) {
                    // Draining: until 2 s pass without a settled segment, at most 15 s.
                    if (b->vidange.elapsed() >= ctx.vidangeMs || b->dernier.elapsed() >= ctx.silenceMs || b->coupee)
                        terminer();
                    return;
                }
                if (b->position < plage.fin && !b->coupee) {
                    const QByteArray lu = b->fichier.read(std::min(plage.fin - b->position, morceau));
                    if (lu.isEmpty() && b->fichier.error() != QFileDevice::NoError) {
                        echouer(ErreurTranscription::avecTexte(texteIntrouvable()));
                        return;
                    }
                    if (!lu.isEmpty()) {
                        b->moteur->envoyer(lu);
                        b->position += lu.size();
                        return;
                    }
                }
                b->vidange.start();
                b->minuteur.setInterval(ctx.verificationMs);
                if (b->dernier.elapsed() >= ctx.silenceMs || b->coupee)
                    terminer();
            });
            b->minuteur.start(ctx.pauseMs);
        });
}

void transcrireAppel(const Contexte &ctx, const Appels &appels, const QString &appelId, QObject *proprietaire,
                     std::function<void(const std::optional<ErreurTranscription> &)> fini)
{
    const auto entree = appels.lire(appelId);
    if (!entree) {
        QMetaObject::invokeMethod(proprietaire, [fini] { fini(std::nullopt); }, Qt::QueuedConnection);
        return;
    }
    const QString chemin = QDir(appels.dossierEnregistrements).filePath(entree->audio.fichier);
    const QFileInfo info(chemin);
    // A missing file is reported, not taken for an empty one: the call keeps
    // its entry until the audio is found or the user gives up on it.
    if (!info.exists()) {
        QMetaObject::invokeMethod(proprietaire, [fini] {
            fini(ErreurTranscription::avecTexte(texteIntrouvable()));
        }, Qt::QueuedConnection);
        return;
    }
    const AudioDiffere audio = entree->audio;
    const Plage plage = plageATranscrire(info.size(), audio.octetsTranscrits, audio.canaux);
    const Appels a = appels;
    transcrire(ctx, chemin, plage, audio.canaux, audio.langue, appelId, proprietaire,
               [a, appelId, audio, chemin, fini](const Resultat<Replay> &r) {
                   if (auto *e = std::get_if<ErreurTranscription>(&r)) {
                       fini(*e);
                       return;
                   }
                   const Replay &replay = std::get<Replay>(r);
                   const auto actuel = a.lire(appelId);
                   const QList<Segment> existants = actuel ? actuel->segments : QList<Segment>();
                   std::optional<AudioDiffere> reste;
                   if (replay.coupee && replay.octetsFaits < plageATranscrire(QFileInfo(chemin).size(), 0, audio.canaux).fin) {
                       reste = audio;
                       reste->octetsTranscrits = replay.octetsFaits;
                   }
                   a.appliquer(appelId, fusionnerSegments(existants, replay.segments), reste);
                   if (!reste)
                       QFile::remove(chemin);
                   fini(std::nullopt);
               });
}

} // namespace TranscriptionDifferee
