/*
 * Defines the single StorageServices object that storage_links.h declares.
 */
#include "document/storage_links.h"

StorageServices gStorageServices;
