#pragma once

// One read of a streamed AI answer: lines go through `FluxSSE`, each text
// fragment to `surTexte`, while a watchdog on the injected clock enforces the
// task's time limits. Lines come either as the raw bytes of an HTTP body or
// one by one from a caller. The read ends once: with the stream's state (an
// end event, an error event or the end of the lines), with the limit that was
// passed, or with the failure of the line source. A cancelled read ends
// without a word.

#include "ai/FluxSSE.h"
#include "ai/Horloge.h"
#include "ai/LecteurLignes.h"

#include <QNetworkReply>
#include <QObject>

#include <functional>
#include <optional>

struct FinLecture
{
    enum class Genre { Flux, Delai, Echec };
    Genre genre = Genre::Flux;
    FluxSSE flux;                 ///< the state read so far, in every case
    DelaiFlux delai = DelaiFlux::Total;
    QNetworkReply::NetworkError codeReseau = QNetworkReply::NoError;
    QString messageReseau;
};

class LectureFlux : public QObject
{
    Q_OBJECT
public:
    /// `surFin` runs once; the owner must not delete the read from inside it
    /// other than with deleteLater().
    LectureFlux(Horloge &horloge, const DelaisFlux &delais,
                std::function<void(const QString &)> surTexte,
                std::function<void(const FinLecture &)> surFin, QObject *parent = nullptr);
    ~LectureFlux() override;

    /// Starts the clock and the watchdog.
    void demarrer();
    void recevoirOctets(QByteArrayView morceau);
    void recevoirLigne(QByteArrayView ligne);
    /// The line source ended.
    void terminer();
    /// The line source failed.
    void echouer(QNetworkReply::NetworkError code, const QString &message);
    /// The caller gave up: nothing more is read or reported.
    void annuler();

    bool finie() const { return m_finie; }
    const FluxSSE &flux() const { return m_flux; }
    /// When the first text fragment arrived (clock milliseconds).
    std::optional<qint64> premierTexte() const { return m_premierTexte; }

private:
    bool lireLigne(QByteArrayView ligne);
    void surveiller();
    void finir(FinLecture fin);

    Horloge &m_horloge;
    DelaisFlux m_delais;
    std::function<void(const QString &)> m_surTexte;
    std::function<void(const FinLecture &)> m_surFin;
    LecteurLignes m_lignes;
    FluxSSE m_flux;
    qint64 m_debut = 0;
    qint64 m_derniereLigne = 0;
    qint64 m_dernierProgres = 0;
    std::optional<qint64> m_premierTexte;
    int m_evenementsVus = 0;
    int m_veille = 0;
    bool m_finie = false;
};
