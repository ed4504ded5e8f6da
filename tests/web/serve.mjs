// The page's own server (web/serve.py) on 127.0.0.1, on a free port, serving
// a release folder through a link so a test can swap one release for another.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, symlinkSync, renameSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const script = path.join(here, '../../web/serve.py');

export async function serveFolder(folder) {
  const home = mkdtempSync(path.join(os.tmpdir(), 'onet-serve-'));
  const current = path.join(home, 'current');
  const point = (target) => {
    const next = path.join(home, 'next');
    symlinkSync(path.resolve(target), next);
    renameSync(next, current);
  };
  point(folder);
  const server = spawn('/usr/bin/python3', [script, current, '--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const firstLine = await new Promise((resolve, reject) => {
    server.once('exit', (code) => reject(new Error(`serve.py ended with ${code}`)));
    createInterface({ input: server.stdout }).once('line', resolve);
  });
  const url = /http:\/\/\S+\//.exec(firstLine)[0];
  return {
    url,
    // From now on the server answers with this folder's files.
    serve: point,
    close: () => {
      server.kill();
      rmSync(home, { recursive: true, force: true });
    },
  };
}
