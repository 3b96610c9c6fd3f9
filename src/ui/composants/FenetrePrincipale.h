#pragma once

// The size of the main window's content, as the sheets and pages that adapt to
// it read it, and the sizing rules of sheets. The size moves by steps of 20
// points so that small resizes change nothing.

#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

class FenetrePrincipale : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QSizeF taille READ taille NOTIFY tailleChange)

public:
    static FenetrePrincipale *partage();
    static FenetrePrincipale *create(QQmlEngine *, QJSEngine *);
    explicit FenetrePrincipale(QObject *parent = nullptr) : QObject(parent) {}

    QSizeF taille() const { return m_taille; }
    /// The window reports its content size; ignored unless both sides are
    /// positive, each side rounded down to a multiple of 20.
    Q_INVOKABLE void signalerTaille(qreal largeur, qreal hauteur);

    /// The window less a margin of 48, never below 480 × 420.
    static QSizeF utilisable(QSizeF fenetre);
    /// A sheet of the wished size in this window; `apercu` fixes its height.
    static QSizeF tailleFeuille(qreal largeur, qreal hauteur, std::optional<qreal> apercu, QSizeF fenetre);
    /// The height a capped sheet never exceeds.
    static qreal hauteurMaxFeuille(QSizeF fenetre);
    /// The width of a scrolling sheet that wished `largeur`.
    static qreal largeurFeuille(qreal largeur, QSizeF fenetre);

    /// The same rules on the current size, for the views; an `apercu` below 0
    /// means none.
    Q_INVOKABLE QSizeF feuille(qreal largeur, qreal hauteur, qreal apercu = -1) const;
    Q_INVOKABLE qreal hauteurMax() const { return hauteurMaxFeuille(m_taille); }
    Q_INVOKABLE qreal largeurDefilante(qreal largeur) const { return largeurFeuille(largeur, m_taille); }

Q_SIGNALS:
    void tailleChange();

private:
    QSizeF m_taille{1280, 820};
};
