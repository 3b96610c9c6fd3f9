#pragma once

// What a contact card shows: the name (or the fallback of a contact that no
// longer exists), the subtitle of its density, its chips and its sizes.
// CarteContact.qml lays these out.

#include "model/Contact.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace DensiteContactNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(DensiteContact)
enum DensiteContact { Ligne, Compacte, Detaillee };
Q_ENUM_NS(DensiteContact)
} // namespace DensiteContactNs
using DensiteContact = DensiteContactNs::DensiteContact;

class CarteContactModele : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// A contact as a map of its fields (id, prenom, nom, poste, societe,
    /// email, etape, test, betaTesteur), or undefined when it is gone.
    Q_PROPERTY(QVariant contact READ contactVariant WRITE setContactVariant NOTIFY change)
    Q_PROPERTY(QString nomSecours MEMBER m_nomSecours NOTIFY change)
    Q_PROPERTY(int densite MEMBER m_densite NOTIFY change)
    /// A text (even empty) that replaces the computed subtitle, or undefined.
    Q_PROPERTY(QVariant sousTitre MEMBER m_sousTitre NOTIFY change)
    Q_PROPERTY(bool avecEtape MEMBER m_avecEtape NOTIFY change)

    Q_PROPERTY(bool avecContact READ avecContact NOTIFY change)
    Q_PROPERTY(QString nomAffiche READ nomAffiche NOTIFY change)
    Q_PROPERTY(QString nomAvatar READ nomAvatar NOTIFY change)
    Q_PROPERTY(QString sousTitreAffiche READ sousTitreAffiche NOTIFY change)
    Q_PROPERTY(bool puceTest READ puceTest NOTIFY change)
    Q_PROPERTY(bool puceBeta READ puceBeta NOTIFY change)
    /// The step key of the stage chip, or empty for none.
    Q_PROPERTY(QString etapePuce READ etapePuce NOTIFY change)
    Q_PROPERTY(QString libelleEtapePuce READ libelleEtapePuce NOTIFY change)
    Q_PROPERTY(qreal tailleAvatar READ tailleAvatar NOTIFY change)
    Q_PROPERTY(qreal tailleSymbole READ tailleSymbole NOTIFY change)
    Q_PROPERTY(qreal tailleNom READ tailleNom NOTIFY change)

public:
    using QObject::QObject;

    /// First and last names, else company, else e-mail, else "Prospect sans nom".
    static QString nommerProspect(const Contact &c);
    static QString nomAffiche(const std::optional<Contact> &c, const QString &nomSecours);
    static QString sousTitreDe(const std::optional<Contact> &c, DensiteContact densite,
                               const std::optional<QString> &sousTitre);

    void setContact(std::optional<Contact> c);
    QVariant contactVariant() const;
    void setContactVariant(const QVariant &v);

    bool avecContact() const { return m_contact.has_value(); }
    QString nomAffiche() const { return nomAffiche(m_contact, m_nomSecours); }
    QString nomAvatar() const;
    QString sousTitreAffiche() const;
    bool puceTest() const { return m_contact && m_contact->test.value_or(false); }
    bool puceBeta() const;
    QString etapePuce() const;
    QString libelleEtapePuce() const;
    qreal tailleAvatar() const;
    qreal tailleSymbole() const;
    qreal tailleNom() const;

    /// A click on the name of a card with a contact: its sheet.
    Q_INVOKABLE void ouvrirFiche() const;

Q_SIGNALS:
    void change();

private:
    std::optional<Contact> m_contact;
    QString m_nomSecours;
    int m_densite = DensiteContact::Compacte;
    QVariant m_sousTitre;
    bool m_avecEtape = false;
};
