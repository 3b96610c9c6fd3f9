#pragma once

// The application-wide queue of short messages shown in the bottom-right
// corner of the main window: confirmations, errors worded for the user and
// offers to undo. At most four are on screen; each removes itself after the
// display time its poster chose. One shared instance, on the main thread.

#include "toasts/Planificateur.h"

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QQmlEngine;
class QJSEngine;

/// The toasts on screen, oldest first, for the overlay.
class ModeleToasts : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role {
        RoleIdentifiant = Qt::UserRole + 1, ///< QString: the toast's id
        RoleMessage,          ///< QString, shown verbatim
        RoleGenre,            ///< int: Toasts::Genre
        RoleIcone,            ///< QString: symbol of the kind
        RoleLibelleAction,    ///< QString: first button, empty when none
        RoleLibelleSecondaire ///< QString: second button, empty when none
    };
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    friend class Toasts;
    const class Toasts *m_toasts = nullptr;
};

class Toasts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ModeleToasts *liste READ modele CONSTANT)
    Q_PROPERTY(int nombre READ nombre NOTIFY listeChangee)
    Q_PROPERTY(qreal decalageBas READ decalageBas WRITE setDecalageBas NOTIFY decalageBasChange)
    /// Whether Command-Z has a toast to undo.
    Q_PROPERTY(bool annulable READ annulable NOTIFY listeChangee)

public:
    enum Genre { Ok, Erreur, Info };
    Q_ENUM(Genre)

    struct Bouton
    {
        QString libelle;
        std::function<void()> faire;
    };
    struct Toast
    {
        QUuid id;
        QString message;
        Genre genre = Info;
        std::optional<Bouton> action;
        std::optional<Bouton> secondaire;
        bool raccourciAnnuler = false;
        /// Toasts are the same when their ids are.
        bool operator==(const Toast &autre) const { return id == autre.id; }
    };

    static constexpr int maximum = 4;

    /// Not default-constructible, so that QML reaches the shared instance through `create`.
    explicit Toasts(Planificateur &planificateur, QObject *parent = nullptr);
    static Toasts *partage();
    static Toasts *create(QQmlEngine *, QJSEngine *);

    /// Posts a toast shown for `duree` seconds (3.5 for confirmations, 6 for
    /// errors and toasts with a button, 10 for undo offers); returns its id.
    QUuid afficher(const QString &message, Genre genre, std::optional<Bouton> action = std::nullopt,
                  std::optional<Bouton> secondaire = std::nullopt, bool raccourciAnnuler = false,
                  double duree = 3.5);
    /// The same without buttons, for the views.
    Q_INVOKABLE void afficherMessage(const QString &message, int genre, double duree = 3.5);
    /// Removes the toast `id` now, if it is still there.
    void retirerId(const QUuid &id);
    /// Removes the toast `id` after `nanosecondes`, if it is still there.
    void retirerApresDelai(const QUuid &id, qint64 nanosecondes);
    /// Removes every toast of that id (a click on it); unknown ids change nothing.
    Q_INVOKABLE void retirer(const QString &id);
    /// A button of the toast was pressed: the toast goes, then the button's action runs.
    Q_INVOKABLE void activerAction(const QString &id);
    Q_INVOKABLE void activerSecondaire(const QString &id);
    /// The newest toast that offers Command-Z (`raccourciAnnuler` and an action).
    std::optional<Toast> dernierAnnulable() const;
    /// Command-Z: undoes `dernierAnnulable`; false when there was none.
    Q_INVOKABLE bool annulerDernier();
    /// Puts `texte` on the clipboard and confirms with `message`.
    Q_INVOKABLE void copierDansPressePapiers(const QString &texte, const QString &message);
    /// Where the clipboard text goes: the application hands over the system
    /// clipboard, a test its own list; until then copying only confirms.
    void definirPressePapiers(std::function<void(const QString &)> ecrire);

    /// Room on the trailing side of the stack: 20 points, and 62 more while the
    /// assistant's button floats there (signed in, no guided practice call).
    Q_INVOKABLE static qreal margeDroite(bool compteConnecte, bool appelGuideEnCours);
    static QString icone(Genre genre);

    const QList<Toast> &toasts() const { return m_toasts; }
    ModeleToasts *modele() { return &m_modele; }
    int nombre() const { return int(m_toasts.size()); }
    bool annulable() const { return dernierAnnulable().has_value(); }
    qreal decalageBas() const { return m_decalageBas; }
    void setDecalageBas(qreal d);

Q_SIGNALS:
    void listeChangee();
    void decalageBasChange();

private:
    void activer(const QString &id, bool secondaire);

    Planificateur &m_planificateur;
    QList<Toast> m_toasts;
    ModeleToasts m_modele;
    qreal m_decalageBas = 0;
    std::function<void(const QString &)> m_pressePapiers;
};
