#pragma once

#include "reports/CBoExport.h"

#include <QString>
#include <memory>
#include <vector>

class CDaoZulpasDataPracovnik;

// Runs the calls of the data-warehouse procedures on the report data's database, each call in
// a unit of its own that is kept when the call succeeds.
class CBoDwhVolani
{
public:
    virtual ~CBoDwhVolani() = default;
    // Whether the database has the warehouse's procedures to call.
    virtual bool MaProcedury() const { return true; }
    // Begins the unit of one call.
    virtual void Zacit() = 0;
    // Calls the procedure of the warehouse package with the numbers bound; false when the
    // database refused it (the database layer has shown why).
    virtual bool Zavolat(const QString& procedura, const std::vector<qint32>& argumenty) = 0;
    // Keeps the call made; false when it could not be kept.
    virtual bool Potvrdit() = 0;
    // Undoes what a refused call left in its unit.
    virtual void Vratit() = 0;
};

// The calls on a database of the program: the statement "DIVIZEVOD.<procedure>(?, ...)" with
// its numbers bound, as an anonymous block on the Oracle kind and as an ODBC procedure call
// on SQL Server, each in a transaction of its own. The desktop kind has no procedures: nothing is
// run there and every call fails.
class CBoDwhVolaniDatabaze : public CBoDwhVolani
{
public:
    explicit CBoDwhVolaniDatabaze(CDaoZulpasDataPracovnik& data) : m_data(data) {}
    ~CBoDwhVolaniDatabaze() override;

    // Only the server kinds (Oracle, SQL Server) have stored procedures.
    bool MaProcedury() const override;

    void Zacit() override;
    bool Zavolat(const QString& procedura, const std::vector<qint32>& argumenty) override;
    bool Potvrdit() override;
    void Vratit() override;

private:
    CDaoZulpasDataPracovnik& m_data;
    bool m_otevreno = false;
};

// The data-warehouse feed: hands the run's pay slips to the stored procedures of package
// DIVIZEVOD, once for the run and twice for each employee of the report, in a fixed order.
// It writes no file and shows no settings dialog. Each call is kept on its own: a refused
// call stops the calls after it, and those before it stay in the warehouse.
class CBoExportSestDWH : public CBoExport
{
public:
    CBoExportSestDWH(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                     std::unique_ptr<CBoDwhVolani> volani);

    // 1 when every call succeeded and was kept, 0 otherwise (the calls kept before stay).
    int WriteDwh(bool disketa, CDaoProgress* prubeh, CBoSestavyVystup* vystup) override;

    // The warehouse's package and its initialisation procedure, the first call of a feed,
    // whose presence on the server offers the feed.
    static constexpr const char* kBalik = "DIVIZEVOD";
    static constexpr const char* kInitProcedura = "ZU_INIT_VL";

private:
    // One call in its own unit: kept when it succeeds, false when refused or not kept.
    bool Zavolat(const QString& procedura, const std::vector<qint32>& argumenty);

    std::unique_ptr<CBoDwhVolani> m_volani;
};
