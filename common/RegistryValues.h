#pragma once

#include <QtGlobal>

// Names and defaults of the values kept under the product key (program-wide) and under the key
// of each registered data set, as the data-set settings, the registration form and the
// connection list read and write them.
namespace RegistryValues {

// The product key under the maker's key. It keeps the name the settings have always been
// stored under, whatever title the program shows.
inline constexpr char kProduktKlic[] = "Zulpas pro Windows";

// Product key.
inline constexpr char kParentFolder[] = "Parent Folder";
inline constexpr char kDatabaseFolder[] = "Database Folder";
inline constexpr char kArchivFolder[] = "Archiv Folder";
inline constexpr char kTiskovyFolder[] = "Tiskovy Folder";
inline constexpr char kFolderDefault[] = "C:\\Program Files\\Zukomar\\Zulpas pro Windows";
inline constexpr char kShortcutFolder[] = "Shortcut Folder";
// 0 puts the shortcut on the desktop, 1 in "Shortcut Folder".
inline constexpr char kShortcutDesktop[] = "Shortcut Desktop";
inline constexpr quint32 kShortcutDesktopDefault = 0;
// "Database Name" of the product key: the empty template database.
inline constexpr char kDatabaseName[] = "Database Name";
inline constexpr char kTemplateDatabaseDefault[] =
    "C:\\Program Files\\Zukomar\\Zulpas pro Windows\\Database\\Prazdna\\zulpasw.mdb";
inline constexpr char kSystemDB[] = "SystemDB";
inline constexpr char kTemplateSystemDBDefault[] =
    "C:\\Program Files\\Zukomar\\Zulpas pro Windows\\Database\\Prazdna\\zulpasw.mdw";

// Data key.
// 1 desktop engine, 6 Oracle, 10 SQL Server.
inline constexpr char kDatabaseProvider[] = "Database Provider";
inline constexpr quint32 kDatabaseProviderDefault = 1;
inline constexpr char kDatabaseDSN[] = "Database DSN";
inline constexpr char kDatabaseServer[] = "Database Server";
inline constexpr char kDatabaseUser[] = "Database User";
inline constexpr char kDatabaseUserDefault[] = "zulpas";
inline constexpr char kDatabaseOwner[] = "Database Owner";
inline constexpr char kDatabaseOwnerDefault[] = "zukomar";
inline constexpr char kDatabasePsw[] = "Database Psw";
inline constexpr char kDatabaseOwnerPsw[] = "Database Owner Psw";
inline constexpr char kDatabaseArchiv[] = "Database Archiv";
inline constexpr char kDatabaseBackup[] = "Database Backup";
inline constexpr char kTiskoveSoubory[] = "Tiskove Soubory";
inline constexpr char kDatabaseCmdExp[] = "Database CmdExp";
inline constexpr char kDatabaseCmdImp[] = "Database CmdImp";
inline constexpr char kOdbcDriverDbf[] = "ODBC Driver Dbf";
inline constexpr char kOdbcDriverDbfDefault[] = "FoxPro 2.0;";
inline constexpr char kExportUMUvozovky[] = "ExportUM uvozovky";
inline constexpr char kExportUMUvozovkyDefault[] = "\"";
// The social security administration's schema host: the namespaces of its XML filings begin
// with it. Read only.
inline constexpr char kSchemaHostCSSZ[] = "Schema Host CSSZ";
inline constexpr char kSchemaHostCSSZDefault[] = "http://schemas.cssz.cz";
// The schema hosts of the salary-statistics documents: the finance ministry's (ISP) and the
// salary survey's (ISPV). Read only.
inline constexpr char kSchemaHostMF[] = "Schema Host MF";
inline constexpr char kSchemaHostMFDefault[] = "http://www.mfcr.cz";
inline constexpr char kSchemaHostISPV[] = "Schema Host ISPV";
inline constexpr char kSchemaHostISPVDefault[] = "http://www.ispv.cz";
inline constexpr char kTisknoutBitmapy[] = "Tisknout Bitmapy";
inline constexpr quint32 kTisknoutBitmapyDefault = 0;
inline constexpr char kSystemDBShared[] = "SystemDB Shared";
inline constexpr quint32 kSystemDBSharedDefault = 0xFFFFFFFFu; // -1
inline constexpr char kDatabaseExclusive[] = "Database Exclusive";
inline constexpr quint32 kDatabaseExclusiveDefault = 1;
inline constexpr char kDatabaseHRLink[] = "Database HRLink";
inline constexpr quint32 kDatabaseHRLinkDefault = 0;
// Employees the pay run settles per commit; read only (the program never writes it).
inline constexpr char kPayRunBatch[] = "Pay Run Batch";
inline constexpr char kQueryRowLimit[] = "Query Row Limit";
inline constexpr char kArchiveLimitMB[] = "Archive Limit MB";

// Sub-key of the data key holding "SystemDB", the data set's workgroup file.
inline constexpr char kEnginesKey[] = "Engines";

} // namespace RegistryValues
