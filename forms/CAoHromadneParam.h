#pragma once

#include <QtGlobal>

// The bulk-processing parameters of the document: while the active flag is set the monthly
// lists refuse insert, edit and delete, and the bulk run walks the employee selection. The
// bulk dialog writes them, the multi-employee bar of the monthly forms reads them and clears
// the active flag when the clerk stops the run.
struct CAoHromadneParam
{
    qint32 m_bAktivni = 0;   // active flag
    quint8 m_nOperace = 1;   // 1 new item, 2 new when missing, 3 change, 4 change or new,
                             // 5 delete, 6 view
    qint32 m_nPrikaz = 0;    // list-view command of the item group
    quint16 m_nKod = 0;      // component code
    quint16 m_nPomer = 0;    // relation-level flag
    quint8 m_nZpusob = 1;    // 1 from the first employee, 2 from the current one, 3 not run
    qint32 m_bPreskocit = 0; // skip ended relations
};

// The document's parameters, which the application registers when it builds its document; none
// before (the forms then show no bulk run).
CAoHromadneParam* GetHromadneParamDokumentu();
void SetHromadneParamDokumentu(CAoHromadneParam* param);
