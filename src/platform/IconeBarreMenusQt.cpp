#include "platform/IconeBarreMenusQt.h"

#include "platform/Journal.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QSystemTrayIcon>

IconeBarreMenusQt::IconeBarreMenusQt(QObject *parent)
    : IconeBarreMenus(parent)
{
    // A QMenu is a widget: it needs a QApplication.
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        m_menu = std::make_unique<QMenu>();
        connect(m_menu.get(), &QMenu::aboutToShow, this, &IconeBarreMenus::menuVaSOuvrir);
    }
}

IconeBarreMenusQt::~IconeBarreMenusQt() = default;

bool IconeBarreMenusQt::installer()
{
    if (m_icone)
        return true;
    if (!m_menu) {
        qCInfo(lcPlateforme) << "Pas d'icône dans la zone de notification : l'application n'a pas de QApplication.";
        return false;
    }
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        qCInfo(lcPlateforme) << "Pas d'icône dans la zone de notification : ce bureau n'en propose pas.";
        return false;
    }
    m_icone = new QSystemTrayIcon(icone(), this);
    m_icone->setToolTip(QStringLiteral("Korvalis"));
    m_icone->setContextMenu(m_menu.get());
    // A click on a Linux tray icon usually opens the application; its menu
    // comes with the other button.
    connect(m_icone, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason raison) {
        if (raison == QSystemTrayIcon::Trigger)
            emit entreeChoisie(QStringLiteral("ouvrir"));
    });
    m_icone->show();
    return true;
}

void IconeBarreMenusQt::definirEntrees(const QList<ReglesArrierePlan::EntreeMenu> &entrees)
{
    if (!m_menu)
        return;
    m_menu->clear();
    for (const ReglesArrierePlan::EntreeMenu &entree : entrees) {
        if (entree.genre == ReglesArrierePlan::EntreeMenu::Genre::Separateur) {
            m_menu->addSeparator();
            continue;
        }
        QAction *action = m_menu->addAction(entree.titre());
        const QString cle = entree.cle();
        action->setData(cle);
        if (!entree.icone().isEmpty())
            action->setIcon(QIcon::fromTheme(entree.icone()));
        if (!entree.raccourci().isEmpty())
            action->setShortcut(QKeySequence(entree.raccourci(), QKeySequence::PortableText));
        connect(action, &QAction::triggered, this, [this, cle] { emit entreeChoisie(cle); });
    }
}

QIcon IconeBarreMenusQt::icone()
{
    const QString logo = QStringLiteral(":/korvalis/logo-mark-dark.png");
    if (QFile::exists(logo))
        return QIcon(logo);
    // Five rounded bars of a sound wave, dark on transparent.
    QIcon resultat;
    for (int cote : {16, 22, 32, 48}) {
        QPixmap image(cote, cote);
        image.fill(Qt::transparent);
        QPainter peintre(&image);
        peintre.setRenderHint(QPainter::Antialiasing);
        peintre.setPen(Qt::NoPen);
        peintre.setBrush(QColor(0x0A, 0x0B, 0x0F));
        const qreal largeur = cote / 9.0;
        const qreal hauteurs[] = {0.35, 0.7, 1.0, 0.7, 0.35};
        for (int i = 0; i < 5; ++i) {
            const qreal h = hauteurs[i] * cote * 0.8;
            const QRectF barre(largeur * (2 * i), (cote - h) / 2, largeur, h);
            peintre.drawRoundedRect(barre, largeur / 2, largeur / 2);
        }
        peintre.end();
        resultat.addPixmap(image);
    }
    return resultat;
}
