#pragma once

// The settings of the main window that the QML window binds to: its title and
// identifier, default and minimum sizes, and the height of the system title
// bar. Qt 6.4 cannot lay content under a system title bar without dropping the
// window decorations (and with them moving and resizing on X11 and Wayland),
// so the window keeps its title bar and the minimum height of its content is
// 700 minus that bar: the whole window still keeps 700 points at least.

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

class ReglagesFenetre : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString titre READ titre CONSTANT)
    Q_PROPERTY(QString identifiant READ identifiant CONSTANT)
    Q_PROPERTY(int largeurParDefaut READ largeurParDefaut CONSTANT)
    Q_PROPERTY(int hauteurParDefaut READ hauteurParDefaut CONSTANT)
    Q_PROPERTY(int largeurMinimale READ largeurMinimale CONSTANT)
    Q_PROPERTY(int hauteurMinimale READ hauteurMinimale NOTIFY hauteurBarreTitreChanged)
    Q_PROPERTY(int hauteurBarreTitre READ hauteurBarreTitre NOTIFY hauteurBarreTitreChanged)
    Q_PROPERTY(bool barreTitreMasquee READ barreTitreMasquee CONSTANT)

public:
    explicit ReglagesFenetre(QObject *parent = nullptr);

    QString titre() const;
    QString identifiant() const { return QStringLiteral("principale"); }
    int largeurParDefaut() const { return 1280; }
    int hauteurParDefaut() const { return 820; }
    int largeurMinimale() const { return 1080; }
    int hauteurMinimale() const { return 700 - m_hauteurBarreTitre; }
    int hauteurBarreTitre() const { return m_hauteurBarreTitre; }
    bool barreTitreMasquee() const { return false; }

    /// Measures the title bar the window manager gives `fenetre`, once, when
    /// the window is first shown with its frame (0 until then, and offscreen).
    Q_INVOKABLE void suivre(QWindow *fenetre);
    /// Brings the window forward: shown, de-minimised, raised and activated.
    Q_INVOKABLE static void amenerAuPremierPlan(QWindow *fenetre);
    /// True when the window is shown or minimised.
    Q_INVOKABLE static bool estVisible(const QWindow *fenetre);

    /// A measured title-bar height kept between 0 and 60 points.
    static int limiterBarreTitre(int hauteur);

signals:
    void hauteurBarreTitreChanged();

private:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void mesurer();

    QPointer<QWindow> m_fenetre;
    int m_hauteurBarreTitre = 0;
    bool m_mesuree = false;
};
