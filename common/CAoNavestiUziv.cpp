#include "common/CAoNavestiUziv.h"

CAoNavestiUziv::CAoNavestiUziv(qint16 kod_navesti)
{
    Init(kod_navesti);
}

CAoNavestiUziv::~CAoNavestiUziv() = default;

void CAoNavestiUziv::Init(qint16 kod_navesti)
{
    this->kod_navesti = kod_navesti;
    dolni_rada = kod_navesti > 0 && kod_navesti < 2000;
    nazev.clear();
    poznamka.clear();
    filtry.reset();
}

QString CAoNavestiUziv::FormatVeta() const
{
    // The number is not written: an import finds the label by its name and numbers it anew.
    QString jednoradkova = poznamka;
    jednoradkova.remove(u'\n').remove(u'\r');
    const QString zaznam = kod_navesti < 2000 ? QStringLiteral("@290") : QStringLiteral("@280");
    return zaznam + QStringLiteral("||") + nazev + u'|' + jednoradkova + QStringLiteral("|\r\n");
}

void CAoNavestiUziv::SetFromVeta(const CAoVeta& veta)
{
    nazev = veta.value(2);
    poznamka = veta.value(3);
}
