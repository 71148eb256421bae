#pragma once

// Whether the system's secret store answers: on Linux a Secret Service on the
// session bus (running or started on demand); on Windows the credential store.
bool secretServiceAnswers();
