#pragma once

// The run of KV_TEST_MOTEUR=1 until the rules self-test exists: loads the
// rules script shipped with the program and reads its reference data, prints
// one line per check and a total, and answers whether both passed.

#include <QString>

bool verifierMoteurCharge(const QString &langue);
