#pragma once

#include "reports/FormDrawing.h"

#include <QPoint>
#include <QString>
#include <QtGlobal>
#include <utility>
#include <vector>

class CAoSestStrana;
class CBoSestDefinice;
class CAoSestParam;
struct CAoTiskInfo;
class CBoSestavyTovarna;
class CDBSestavy;

// Registers the printed forms and lists for the social security office (the premium overview,
// the notice of start or end of employment, the attachment of August 2009 and the premium
// discount lists) over the report data service.
void RegisterSestavyCssz(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy);

// Pieces the office's forms share.

// One portrait page per employee and relation, in the order given, keyed by the employee and
// the relation; only the employee's pages when `pracovnik` is not 0.
void PridatStranyPomeru(CBoSestDefinice& definice,
                        const std::vector<std::pair<qint32, quint16>>& klice, qint32 pracovnik,
                        int varianta);

// The drawing area of a form page from the report's print shift: 195 mm wide, from 4.5 mm to
// 275 mm below the shifted top, so the shift moves the whole page.
void NastavitPlochuCssz(CAoTiskInfo& info, const CAoSestParam& param);

// A value box: its frame and its caption, whose top lies `odsazeni` above the box's top edge,
// left-aligned from the left edge + dx or centred over the box shifted by dx.
void DrawBoxCssz(CAoSestStrana& strana, const SestRect& box, const QString& popis, bool naStred,
                 int dx, int odsazeni, int styl, int fontPopisu = 262);
// The typewriter setting block: fourteen letters H in 10 pt bold centred in each box, 1.5 mm
// below its top (in the lower box fitted to its width when asked), and the caption over the
// lower box.
void DrawNastaveniPsacihoStroje(CAoSestStrana& strana, const SestRect& horni, const SestRect& dolni,
                                int odsazeni, bool dolniNaSirku);
// The closing line from x on the line at y: the note, the web address in quotation marks and a
// full stop, each piece after the one before, so that none is printed over another.
void DrawPoznamkaCssz(CAoSestStrana& strana, int y, int x);
// The social security administration's web address printed in the closing line (a machine
// setting).
QString GetWebAdresaCssz();
