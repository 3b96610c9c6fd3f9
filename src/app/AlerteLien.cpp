#include "app/AlerteLien.h"

#include "cloud/DialogueLienImplicite.h"

#include <QMessageBox>
#include <QPushButton>

void presenterDialogueLien(const DialogueLienImplicite &dialogue, std::function<void(bool)> reponse)
{
    auto *boite = new QMessageBox(dialogue.critique() ? QMessageBox::Critical : QMessageBox::Question, dialogue.titre,
                                  dialogue.message);
    boite->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *confirmer = boite->addButton(dialogue.boutonConfirmer, QMessageBox::AcceptRole);
    QPushButton *annuler = boite->addButton(dialogue.boutonAnnuler, QMessageBox::RejectRole);
    boite->setEscapeButton(annuler);
    boite->setDefaultButton(dialogue.confirmerAuClavier() ? confirmer : annuler);
    if (!dialogue.confirmerAuClavier())
        confirmer->setAutoDefault(false);
    QObject::connect(boite, &QMessageBox::finished, boite,
                     [boite, confirmer, reponse] { reponse(boite->clickedButton() == confirmer); });
    boite->open();
}
