#pragma once

// Starting the client at logon, through the current user's "Run" key.

// Writes (enable) or removes the entry; true when the entry now starts this executable.
bool AutoStart(bool enable);
bool isAutoStartEnabled();
