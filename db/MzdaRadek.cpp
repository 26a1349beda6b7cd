#include "db/MzdaRadek.h"

#include "db/DaoValues.h"
#include "platform/COleDateTime.h"

const QStringList& SloupceHodnotMzdy()
{
    static const QStringList sloupce = {
        QStringLiteral("hodnota"),      QStringLiteral("sazba"),
        QStringLiteral("pocjed"),       QStringLiteral("pocdal"),
        QStringLiteral("sazba_mes"),    QStringLiteral("sazba_hod"),
        QStringLiteral("sazba_ext"),    QStringLiteral("cislo_obj"),
        QStringLiteral("informace"),    QStringLiteral("infoauto"),
        QStringLiteral("relace_info"),  QStringLiteral("cislo_zdroj"),
        QStringLiteral("cislo_stred"),  QStringLiteral("cislo_cinnost"),
        QStringLiteral("cislo_zakazka")};
    return sloupce;
}

void AddNakladyMzdy(CDaoRowValues& hodnoty, const CBoMzdaS& p)
{
    hodnoty.Long("cislo_zdroj", qint32(p.cislo_zdroj))
        .Long("cislo_stred", p.cislo_stred)
        .Long("cislo_cinnost", p.cislo_cinnost)
        .Long("cislo_zakazka", qint32(p.cislo_zakazka));
}

void AddNakladyMzdy(QVariantList& hodnoty, const CBoMzdaS& p)
{
    hodnoty << qint32(p.cislo_zdroj) << p.cislo_stred << p.cislo_cinnost << qint32(p.cislo_zakazka);
}

void AddHodnotyMzdy(QVariantList& hodnoty, const CBoMzdaS& p)
{
    hodnoty << p.hodnota << p.sazba << p.pocjed << p.pocdal << p.sazba_mes << p.sazba_hod
            << p.sazba_ext << int(p.cislo_obj) << int(p.informace) << int(p.infoauto)
            << int(p.relace_info);
    AddNakladyMzdy(hodnoty, p);
}

QVariant HodnotaDatumu(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid ? DateToVariant(datum) : QVariant();
}

CDaoRowValues KlicRadku(const QStringList& sloupce, const QVariantList& hodnoty)
{
    CDaoRowValues klic;
    for (qsizetype i = 0; i < sloupce.size(); ++i)
        klic.Long(sloupce[i], hodnoty[i].toInt());
    return klic;
}
