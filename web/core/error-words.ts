// The browser's errors in the user's words. Browsers word their errors in English and per engine;
// their kind (the error's name) is what stays stable, so each kind gets one short French phrase.
// Errors the page raises itself already speak French and pass through.

const PHRASES: Readonly<Record<string, string>> = {
  NotAllowedError: 'autorisation refusée par le navigateur',
  PermissionDeniedError: 'autorisation refusée par le navigateur',
  SecurityError: 'le navigateur refuse l’accès (données de site bloquées)',
  NotFoundError: 'aucun appareil trouvé',
  DevicesNotFoundError: 'aucun appareil trouvé',
  NotReadableError: 'appareil occupé par une autre application ou illisible',
  TrackStartError: 'appareil occupé par une autre application ou illisible',
  OverconstrainedError: 'aucun appareil ne convient',
  QuotaExceededError: 'stockage du navigateur plein',
  AbortError: 'opération interrompue',
  EncodingError: 'fichier audio illisible',
  SyntaxError: 'fichier JSON illisible ou tronqué',
  RangeError: 'données trop grandes ou trop imbriquées',
};

export const NETWORK_FAILURE = 'connexion impossible (réseau coupé ou serveur injoignable)';
export const UNKNOWN_FAILURE = 'erreur inattendue du navigateur';

function kindOf(error: unknown): string | undefined {
  const name = (error as { name?: unknown } | null)?.name;
  return typeof name === 'string' ? name : undefined;
}

/** A short French phrase for `error`, never the browser's own English. */
export function frenchError(error: unknown): string {
  const kind = kindOf(error);
  if (kind !== undefined && Object.hasOwn(PHRASES, kind)) return PHRASES[kind];
  // A failed fetch is a bare TypeError whose text depends on the engine.
  if (kind === 'TypeError' && /fetch|network|load failed/i.test((error as Error).message)) return NETWORK_FAILURE;
  // Errors the page throws itself are plain `Error`s written in French.
  if (kind === 'Error' && error instanceof Error && error.message !== '') return error.message;
  if (typeof error === 'string' && error !== '') return error;
  return UNKNOWN_FAILURE;
}
