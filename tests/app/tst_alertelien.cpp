// The alert asked before a link from the browser signs in: its answer, and
// that Return confirms only when nobody else is signed in.

#include "app/AlerteLien.h"
#include "cloud/DialogueLienImplicite.h"
#include "support/EnvironnementTest.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {
QMessageBox *boiteOuverte()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *b = qobject_cast<QMessageBox *>(w); b && b->isVisible())
            return b;
    return nullptr;
}
} // namespace

Q_DECLARE_METATYPE(DialogueLienImplicite::Decision)

class TestAlerteLien : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { kvtest::preparerEnvironnement(); }

    void reponses_data()
    {
        QTest::addColumn<DialogueLienImplicite::Decision>("decision");
        QTest::addColumn<QString>("geste");
        QTest::addColumn<bool>("confirme");
        using D = DialogueLienImplicite::Decision;
        QTest::newRow("personne connecté, clic") << D::Confirmer << "clic" << true;
        QTest::newRow("personne connecté, Entrée") << D::Confirmer << "entree" << true;
        QTest::newRow("autre compte, clic") << D::Avertir << "clic" << true;
        QTest::newRow("autre compte, Entrée") << D::Avertir << "entree" << false;
        QTest::newRow("Échap") << D::Confirmer << "echap" << false;
    }
    void reponses()
    {
        QFETCH(DialogueLienImplicite::Decision, decision);
        QFETCH(QString, geste);
        QFETCH(bool, confirme);
        const DialogueLienImplicite d =
            DialogueLienImplicite::construire(decision, decision == DialogueLienImplicite::Decision::Avertir
                                                            ? std::optional<QString>(QStringLiteral("ana@exemple.fr"))
                                                            : std::nullopt,
                                              QStringLiteral("bob@exemple.fr"));
        std::optional<bool> reponse;
        presenterDialogueLien(d, [&reponse](bool r) { reponse = r; });
        QTRY_VERIFY(boiteOuverte());
        QMessageBox *boite = boiteOuverte();
        QCOMPARE(boite->text(), d.message);
        QCOMPARE(boite->icon(), d.critique() ? QMessageBox::Critical : QMessageBox::Question);
        if (geste == QLatin1String("clic")) {
            for (QAbstractButton *b : boite->buttons())
                if (b->text() == d.boutonConfirmer)
                    b->click();
        } else {
            QTest::keyClick(boite, geste == QLatin1String("echap") ? Qt::Key_Escape : Qt::Key_Return);
        }
        QTRY_VERIFY(reponse);
        QCOMPARE(*reponse, confirme);
        QTRY_VERIFY(!boiteOuverte());
    }
};

QTEST_MAIN(TestAlerteLien)
#include "tst_alertelien.moc"
