/*
 * Fills a table of ODBC entry points at run time, all or none; OdbcApi::get hands out that one
 * table, or null.
 */
#include "db/OdbcApi.h"

#include <QLibrary>

namespace {

template <typename Function> bool resolve(QLibrary& library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

OdbcApi load()
{
    OdbcApi api;
    // QLibrary's destructor does not unload the library, so the resolved pointers stay valid after
    // this local object is gone.
    QLibrary library(QStringLiteral("odbc"), 2);
    if (!library.load())
        return api;
    const bool complete = resolve(library, "SQLAllocHandle", api.AllocHandle) &&
                          resolve(library, "SQLFreeHandle", api.FreeHandle) &&
                          resolve(library, "SQLFreeStmt", api.FreeStmt) &&
                          resolve(library, "SQLExecDirect", api.ExecDirect) &&
                          resolve(library, "SQLFetch", api.Fetch) &&
                          resolve(library, "SQLGetData", api.GetData) &&
                          resolve(library, "SQLBindParameter", api.BindParameter) &&
                          resolve(library, "SQLSetConnectAttr", api.SetConnectAttr) &&
                          resolve(library, "SQLGetConnectAttr", api.GetConnectAttr) &&
                          resolve(library, "SQLSetStmtAttr", api.SetStmtAttr) &&
                          resolve(library, "SQLEndTran", api.EndTran) &&
                          resolve(library, "SQLGetDiagRec", api.GetDiagRec);
    // A missing function ends the chain with earlier pointers already set; clearing them lets get
    // judge the whole table by AllocHandle alone.
    if (!complete)
        api = OdbcApi{};
    return api;
}

} // namespace

const OdbcApi* OdbcApi::get()
{
    // The first call loads; a failed load is kept too, so later calls give null without another
    // try.
    static const OdbcApi api = load();
    return api.AllocHandle ? &api : nullptr;
}
