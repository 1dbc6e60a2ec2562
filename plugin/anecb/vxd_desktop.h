/* The desktop the plug-in's forms would meet on a workstation (modal windows,
   message boxes, common dialogs, the shell, the clipboard, the speaker),
   provided by whoever hosts the plug-in. The headless form layer asks it;
   the test host installs one that answers from its scripts and prints what
   the plug-in shows. C, so that plug-in, callback library and host share it. */
#ifndef VORAX_PLUGIN_ANECB_VXD_DESKTOP_H
#define VORAX_PLUGIN_ANECB_VXD_DESKTOP_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Buttons of a message box (any sum) and the answers. */
enum {
  VXD_BTN_OK = 1, VXD_BTN_CANCEL = 2, VXD_BTN_YES = 4, VXD_BTN_NO = 8,
  VXD_BTN_ABORT = 16, VXD_BTN_RETRY = 32, VXD_BTN_IGNORE = 64
};
enum {
  VXD_ANSWER_NONE = 0, VXD_ANSWER_OK = 1, VXD_ANSWER_CANCEL = 2, VXD_ANSWER_YES = 6,
  VXD_ANSWER_NO = 7, VXD_ANSWER_ABORT = 3, VXD_ANSWER_RETRY = 4, VXD_ANSWER_IGNORE = 5
};

/* Every text passed in is only valid during the call; every text returned
   stays valid until the next call of the same slot. Any slot may be null. */
typedef struct VXD_Desktop {
  int32_t size; /* sizeof(VXD_Desktop) of the installer */
  void* context;
  /* Script for the next modal showing of a form of this class ("set NAME VALUE;
     click NAME; result OK"), or null: the form answers Cancel. */
  const char* (*next_modal)(void* context, const char* form_class, const char* form_name);
  /* kind: "error", "warning", "information", "confirmation", "message". Returns a VXD_ANSWER_*. */
  int32_t (*message_box)(void* context, const char* kind, const char* caption, const char* text,
                         int32_t buttons);
  /* kind: "open", "save", "print", "printer-setup", "font", "color". Returns the
     chosen value (a path, a colour number, ...) or null when the user cancels. */
  const char* (*common_dialog)(void* context, const char* kind, const char* title,
                               const char* initial);
  /* Opens a document, page or address the way the desktop's shell does; nonzero on success. */
  int32_t (*shell_open)(void* context, const char* target, const char* directory);
  void (*beep)(void* context);
  const char* (*clipboard_get)(void* context); /* null: no text on the clipboard */
  void (*clipboard_set)(void* context, const char* text);
  /* Anything else worth showing (a picture written, a print job). */
  void (*note)(void* context, const char* line);
  /* A setting of the user's desktop, or null for the platform's default:
     "decimal-separator" (one character), "short-date-format" ("yyyy-mm-dd"),
     "executable-folder" (with a trailing "/"). */
  const char* (*setting)(void* context, const char* name);
} VXD_Desktop;

/* Installs (null: removes) the desktop; the table is copied. Exported by libANECB. */
void VXD_InstallDesktop(const VXD_Desktop* desktop);
/* The installed desktop, or null. */
const VXD_Desktop* VXD_GetDesktop(void);

#ifdef __cplusplus
}
#endif

#endif
