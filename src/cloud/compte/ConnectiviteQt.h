#pragma once

// Connectivity from the system's network information backend. Without one,
// or while the system does not know, the network counts as available: the
// requests themselves then tell.

#include "cloud/compte/VoisinsCompte.h"

class ConnectiviteQt : public Connectivite
{
    Q_OBJECT

public:
    explicit ConnectiviteQt(QObject *parent = nullptr);
    bool disponible() const override { return m_disponible; }

private:
    void lire();
    bool m_disponible = true;
};
