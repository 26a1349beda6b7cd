#pragma once

// SQLite's files without a name (a savepoint's sub-journal, a sort's runs, a temporary table
// or index, a transient copy) are kept in memory by a VFS of the program's own; every named
// file is the system VFS's as before. It is made SQLite's default before the first connection
// that the program opens through OpenSqliteDefensive (db/SqliteSpojeni.h), the way of every
// connection of the desktop kind. SQLite's own in-memory journal takes a 1 KiB piece from the
// heap for every kilobyte a savepoint keeps and frees them all at its release; a file of this
// VFS is one buffer that grows and is then written over, for as long as SQLite keeps the file
// open (a sub-journal until its transaction ends).

struct sqlite3;

// Makes the VFS SQLite's default, once for the program: every connection opened afterwards
// that names no VFS of its own has it.
void PouzitDocasneSouboryVPameti();

// True when the connection's files without a name are the VFS's, so kept in memory whatever
// its temp_store: only then may the connection leave its temporary files to "files".
bool DocasneSouboryVPameti(sqlite3* connection);
