/*
 * Builds an income row, turning the period into the key by which rows are matched and ordered.
 */
#include "common/CAoPrijmySSPS.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"

CAoPrijmySSPS::CAoPrijmySSPS(const CAoObdobi& obdobi, qint32 vzspoj, qint32 prijem, qint32 dnp,
                             qint32 nahrzp)
    : mesic(GetObdobiKod(obdobi)), vzspoj(vzspoj), prijem(prijem), dnp(dnp), nahrzp(nahrzp)
{
}
