#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <map>
#include <vector>

// The built-in editions of the salary tariff tables, in the order they are written.

// Monthly amounts in whole crowns of the twelve steps of one class.
using TarifniCastky = std::array<qint32, 12>;

struct TarifniVydani
{
    quint16 rok, mesic, den; // validity start
    quint8 typ;              // salary-table kind
    quint8 zvyseni;          // pay-increase number
    quint8 pocetTrid;
    // The last start year that still gets the edition; 0: every start year.
    quint16 posledniRokZacatku;
    // The amounts by class: the classes whose statutory amounts the program knows.
    std::map<quint8, TarifniCastky> castky;
};

// One class of a statutory table as the resource file gives it: "edition<TAB>YYYY-MM-DD<TAB>
// class<TAB>step 1 ... step 12"; lines starting with '#' are comments.
struct StatutarniTarif
{
    int vydani;
    quint16 rok, mesic, den;
    quint8 trida;
    TarifniCastky castky;
};
inline const QString kSouborTarifu = QStringLiteral(":/data/tarify.tsv");
// The rows of the file; malformed rows are passed over, a missing file gives none.
std::vector<StatutarniTarif> NacistStatutarniTarify(const QString& cesta);

// The editions with their amounts; derived editions are computed from their base editions.
const std::vector<TarifniVydani>& GetTarifniVydani();

// An amount multiplied by the factor (in ten-thousandths) and rounded up to the next multiple
// of 10; a result that is a multiple of 10 stays.
qint32 NasobitTarif(qint32 castka, qint32 faktor);
