/*
 * The single DocumentServices instance whose resumeEditing seam start-up fills in.
 */
#include "document/document_links.h"

DocumentServices gDocumentServices;
