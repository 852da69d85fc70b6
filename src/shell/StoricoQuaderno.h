#pragma once

#include <QDate>
#include <QStringList>
#include <vector>

#include "quaderno/Quaderno.h"

// The notebook in the summary window: per kind, this session, the last 7 days and every
// session, each as its share of right answers and how many ("75 % su 12").
QStringList ColonneStorico();
std::vector<QStringList> CelleStorico(const Quaderno& precedenti, const SessioneQuaderno& inCorso,
                                      const QDate& oggi);
