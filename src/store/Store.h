#pragma once

// The single owner of the persisted state of one workspace. Pages and services
// read the state through it and change it only through its mutators, which
// end with the change protocol: mark the state changed and plan a write of
// "etat.json" half a second after the last change of a burst. The write runs
// on the serial writer thread, whole and atomic.
//
// Two protections beyond a plain save: a state file that exists but cannot be
// read is never mistaken for an absent one and overwritten, and a failed
// write stays pending (retried at the next change and at quit) while the user
// is told once.

#include "model/Etat.h"
#include "store/EcrivainEtat.h"
#include "store/Minuteur.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class Store : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString erreurSauvegarde READ erreurSauvegarde WRITE definirErreurSauvegarde NOTIFY erreurSauvegardeChange)

public:
    /// A store on a state file (read at once, nothing written), or in memory
    /// only when `fichier` is empty. `minuteur` replaces the real delay in tests.
    explicit Store(const QString &fichier = QString(), std::unique_ptr<Minuteur> minuteur = nullptr,
                   QObject *parent = nullptr);
    ~Store() override;

    /// Delay between the last change of a burst and its write.
    static constexpr int delaiSauvegardeMs = 500;

    const Etat &etat() const { return m_etat; }
    /// Replaces the whole state and follows the change protocol.
    void remplacerEtat(Etat etat);
    /// Changes the state in place and follows the change protocol. Mutators of
    /// the other parts of the store are built on this.
    template<typename F>
    void modifier(F &&changement)
    {
        std::forward<F>(changement)(m_etat);
        marquerModifie();
    }

    QString fichier() const { return m_fichier; }
    bool modifie() const { return m_modifie; }
    QString erreurSauvegarde() const { return m_erreurSauvegarde; }
    void definirErreurSauvegarde(const QString &erreur);
    /// True while the state file exists but could not be read and could not be
    /// set aside: the store then never writes over it.
    bool ecritureBloquee() const { return m_ecritureBloquee; }

    /// Sets the changed mark and plans a save.
    void marquerModifie();
    /// Plans a write `delaiSauvegardeMs` from now, replacing a planned one.
    void planifierSauvegarde();
    /// Writes the state now if it has unsaved changes; with `synchrone` the
    /// caller waits until the file is written.
    void sauvegarder(bool synchrone);
    /// Writes any unsaved change and waits for every write already queued.
    void sauvegarderMaintenant();

    /// Reads a state file. Absent or empty: the initial state. Not a state: set
    /// aside as "etat-illisible-<stamp>.json" and the initial state. Present but
    /// unreadable (rights, I/O): set aside when possible, else `bloque` is set so
    /// the caller never writes over it. `message` receives what the user is told.
    static Etat charger(const QString &fichier, bool *bloque = nullptr, QString *message = nullptr);

    /// A record identifier: the prefix, "_" and 12 characters of [a-z0-9].
    static QString nouvelIdentifiant(const QString &prefixe);
    /// The key under which two texts written by people count as the same.
    static QString cleComparaison(const QString &texte);
    /// The application's data folder.
    static QString dossierApplication();

Q_SIGNALS:
    void etatChange();
    void erreurSauvegardeChange();
    /// A save failed after the last one succeeded: the user should be told once.
    void echecSauvegarde(const QString &message);

private:
    void ecritureTerminee(quint64 numero, const QString &erreur);
    void noterResultat(const QString &erreur);

    Etat m_etat;
    QString m_fichier;
    QString m_erreurSauvegarde;
    bool m_modifie = false;
    bool m_ecritureBloquee = false;
    bool m_echecSignale = false;
    std::unique_ptr<Minuteur> m_minuteur;
    std::unique_ptr<EcrivainEtat> m_ecrivain;
};
