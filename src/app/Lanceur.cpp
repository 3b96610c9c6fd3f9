#include "app/Lanceur.h"

#include "toasts/Toasts.h"

#include "app/ActionsMenus.h"
#include "app/Delegue.h"
#include "app/KorvalisApp.h"
#include "app/SourcesReferentiels.h"
#include "app/autotest/AutoTestMoteur.h"
#include "platform/InstanceUnique.h"
#include "platform/ServicesBureau.h"
#include "ground/LangueApp.h"
#include "ui/Polices.h"

#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

Lanceur::Lanceur()
    : Lanceur(Options())
{
}

Lanceur::Lanceur(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
{
}

Lanceur::~Lanceur()
{
    m_qml.reset();
    m_partages.reset();
}

std::optional<int> Lanceur::preparer()
{
    const QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();

    // Before the launch finishes. The application always draws its light
    // appearance: its style, over the Basic one, is light whatever the
    // desktop's.
    QQuickStyle::setStyle(QStringLiteral("Korvalis.Style"));
    enregistrerPolices();
    brancherSourcesReferentiels();
    if (const std::optional<SourceScript> source = sourceScriptAutoTest(environnement))
        Moteur::definirSourcePartagee(*source);
    if (const std::optional<int> sortie = Delegue::avantLancement(
            environnement, [] { return lancerAutoTestMoteur(); }))
        return sortie;

    // A second launch hands its korvalis2 URLs to the running instance.
    const QStringList arguments = QCoreApplication::arguments();
    m_urlsLancement = InstanceUnique::urlsDesArguments(arguments);
    if (m_options.instanceUnique) {
        m_instance = std::make_unique<InstanceUnique>();
        if (!m_instance->demarrer(m_urlsLancement))
            return 0;
    }

    Partages::Options options;
    options.environnement = environnement;
    options.arguments = arguments;
    options.ouvrirFenetre = [this] { ouvrirFenetre(); };
    options.fichierEtat = m_options.fichierEtat;
    m_partages = std::make_unique<Partages>(options);
    if (m_options.preparerPartages)
        m_options.preparerPartages(*m_partages);
    // The toast queue sits below the desktop layer: it copies through the
    // desktop's clipboard once the shared services exist.
    Toasts::partage()->definirPressePapiers([](const QString &texte) {
        if (Partages *partages = Partages::actuel())
            partages->servicesBureau().copierTexte(texte);
    });
    // The state file is read on a worker while the window is built and shows
    // its loading screen.
    m_partages->lireEtat([this] {
        m_etatLu = true;
        demarrerSiPret();
    });
    Delegue &delegue = m_partages->delegue();
    m_partages->actionsMenus();
    if (m_instance) {
        connect(m_instance.get(), &InstanceUnique::urlsRecues, &delegue, &Delegue::ouvrirUrls);
        connect(m_instance.get(), &InstanceUnique::activationDemandee, &delegue,
                &Delegue::afficherFenetrePrincipale);
    }
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &delegue, &Delegue::terminer);
    // Closing the window never ends the application by itself: the quit rules
    // decide (the window asks them when there is no status-area item).
    QGuiApplication::setQuitOnLastWindowClosed(false);

    connect(&m_partages->application(), &KorvalisApp::fenetreEnregistree, this, &Lanceur::suivreFenetre);
    m_qml = std::make_unique<QQmlApplicationEngine>();
    m_qml->addImportPath(QStringLiteral("qrc:/qt/qml"));
    ouvrirFenetre();
    if (m_qml->rootObjects().isEmpty())
        return 1;
    // A discreet launch shows no window: it waits for the state alone.
    if (!m_partages->application().fenetreVisibleAuLancement()) {
        m_fenetrePrete = true;
        QTimer::singleShot(0, this, &Lanceur::demarrerSiPret);
    }
    return std::nullopt;
}

void Lanceur::ouvrirFenetre()
{
    m_qml->load(QUrl(adresseFenetre));
}

void Lanceur::suivreFenetre(QQuickWindow *fenetre)
{
    if (m_demarre || !fenetre)
        return;
    connect(
        fenetre, &QQuickWindow::frameSwapped, this,
        [this] {
            emit premiereImage();
            m_fenetrePrete = true;
            // The next turn of the event loop, so that the frame is on screen
            // before the start-up sequence runs.
            QTimer::singleShot(0, this, &Lanceur::demarrerSiPret);
        },
        Qt::SingleShotConnection);
}

void Lanceur::demarrerSiPret()
{
    if (m_fenetrePrete && m_etatLu)
        demarrer();
}

void Lanceur::demarrer()
{
    if (m_demarre)
        return;
    m_demarre = true;
    m_partages->delegue().demarrer();
    if (!m_urlsLancement.isEmpty())
        m_partages->delegue().ouvrirUrls(m_urlsLancement);
    emit demarre();
}
