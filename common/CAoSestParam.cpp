#include "common/CAoSestParam.h"

namespace {

CAoObdobi obdobiZKodu(quint16 kod)
{
    CAoObdobi obdobi;
    if (kod != 0)
        obdobi.SetFromKod(kod);
    return obdobi;
}

} // namespace

CAoSestParam::CAoSestParam(quint8 druh, quint16 kod_data, const QString& trideni, quint8 typ_lst,
                           quint8 tridit, qint32 tisknout, qint32 pg_margins, quint8 filtr_zobr,
                           quint8 skupina, const QString& popis, qint32 subjekt_id,
                           quint16 mesic_od, quint16 mesic_do, const QString& lst_param,
                           const QString& txt_param, quint16 informace,
                           const COleDateTime& vytvor_dat, const COleDateTime& vyuct_dat,
                           const QString& vytvor_txt)
    : druh(druh), kod_data(kod_data), trideni(trideni), typ_lst(typ_lst), tridit(tridit),
      tisknout(tisknout), pg_margins(pg_margins), filtr_zobr(filtr_zobr), skupina(skupina),
      popis(popis), subjekt_id(subjekt_id), obdobiOd(obdobiZKodu(mesic_od)),
      obdobiDo(obdobiZKodu(mesic_do)), lst_param(lst_param), txt_param(txt_param),
      informace(informace), vytvor_dat(vytvor_dat), vyuct_dat(vyuct_dat), vytvor_txt(vytvor_txt)
{
}
