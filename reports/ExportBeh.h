#pragma once

#include "common/CAoSestParam.h"
#include "reports/CBoExportTxtInfo.h"

#include <QtGlobal>
#include <memory>
#include <optional>

class CBoExport;
class CBoExportOkno;
class CBoExportPrubeh;
class CBoSestavyVystup;
class CDBSestavy;

// The steps the five export drivers share.

// The settings of the run with the pay-out parts; mode 2 takes the report's saved target.
CBoExportTxtInfo NastaveniBehu(CBoExportOkno& okno, quint16 kodLst, const CAoSestParam& param,
                               int mode, bool zalohy, bool cast1, bool cast2);

// Payments and deductions (data code 7) sort the way the payment orders (report 10) do; the
// change stays in the report's parameters. The resulting sort choice.
quint8 SrovnatTrideni(const CAoSestParamMap& definice, CAoSestParam& param);

// The format of the payment medium of an id, none when the data set has no such medium.
std::optional<int> FormatPlatebnihoMedia(CDBSestavy& data, qint32 mediumId);

// The progress window of a writer: its progress caption or title, the report's name as the message and step 1;
// with `rozsah` also the range 0 to 1.
std::unique_ptr<CBoExportPrubeh> OtevritPrubeh(CBoExportOkno& okno, const CBoExport& zapisovac,
                                               const CAoSestParam& param, bool rozsah);

// Releases the reports the report view built for an export when the scope ends.
class UvolneniSestav
{
public:
    explicit UvolneniSestav(CBoSestavyVystup& vystup) : m_vystup(vystup) {}
    ~UvolneniSestav();
    UvolneniSestav(const UvolneniSestav&) = delete;
    UvolneniSestav& operator=(const UvolneniSestav&) = delete;

private:
    CBoSestavyVystup& m_vystup;
};
