#pragma once

// What the HTTP module and the program agree on: plain C, so that the module
// needs nothing of the program but this.
extern "C" {
// status: the HTTP status, 0 when no answer came; error: the network's words, or for a
// redirect (never followed) the address it points to (UTF-8).
typedef void (*TarnwickHttpDone)(void *context, int status, const char *error);
// A HEAD request; headerName may be empty. done is called once, on the calling thread.
typedef void (*TarnwickHttpHead)(const char *url, const char *headerName, const char *headerValue,
                                 int timeoutMs, TarnwickHttpDone done, void *context);
}

#define TARNWICK_HTTP_HEAD_SYMBOL "tarnwickHttpHead"
